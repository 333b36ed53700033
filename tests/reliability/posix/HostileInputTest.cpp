#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "posix/Unprivileged.h"
#include "reliability/HostileInputs.h"
#include "reliability/HostileOutcome.h"
#include "reliability/posix/SwitchInChild.h"

// Hostile files handed to a switch, as the settings file and as the control set:
// each is either handled (the switch runs through and the result is what a
// pilot expects) or refused (false, a failure that names the file, and nothing
// changed). Never a crash, a hang, or memory far beyond the file's size.

namespace fs = std::filesystem;

namespace {

using namespace hostile;
using switcher::Answer;

void Make(const std::string& path, const Input& input) {
    switch (input.kind) {
        case Kind::Bytes:
            WriteBytes(path, input.bytes);
            break;
        case Kind::Folder:
            fs::create_directories(path);
            break;
        case Kind::Fifo:
            mkfifo(path.c_str(), 0644);
            break;
        case Kind::DanglingLink:
            fs::create_symlink(fs::path(path).parent_path() / "gone/away.cfg", path);
            break;
        case Kind::Unreadable:
            WriteBytes(path, kBase);
            chmod(path.c_str(), 0200);
            break;
    }
}

// What the path is now, to tell that a refused one was left alone.
std::string Describe(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    switch (status.type()) {
        case fs::file_type::regular:
            return "file of " + std::to_string(fs::file_size(path)) + " bytes, mode " +
                   std::to_string(static_cast<int>(status.permissions()));
        case fs::file_type::directory:
            return "folder";
        case fs::file_type::fifo:
            return "fifo";
        case fs::file_type::symlink:
            return "link to " + fs::read_symlink(path).string();
        default:
            return "other";
    }
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps freed memory aside and shadows all of it.
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif

// Runs one switch with a hostile file in one role and checks the outcome.
void Check(const Trial& trial, Tally& tally) {
    SCOPED_TRACE(trial.role);
    SampleTree tree;
    const std::string hostilePath = trial.HostilePath(tree);
    Make(hostilePath, trial.hostile);
    trial.WriteOther(tree);
    const bool asNobody = trial.hostile.kind == Kind::Unreadable;
    if (asNobody) {
        GiveToNobody(tree.dir.path());
    }
    const Before before = Note(trial, tree, Describe(hostilePath));

    // Yes to the backup question: the switch goes as far as it can.
    const auto start = std::chrono::steady_clock::now();
    const SwitchOutcome outcome = SwitchInChild(
        tree, 2, Answer::Yes, [&] { return !asNobody || DropToNobody(); }, asNobody);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (outcome.skipped) {
        std::printf("  %s: skipped, %s\n", trial.role, outcome.trouble.c_str());
        return;
    }
    ASSERT_TRUE(outcome.finished) << outcome.trouble;

    const size_t size = trial.Size();
    if (kMeasuresMemory && outcome.growthKb >= 0) {
        // The file is held a few times over (as read, parsed, written); the rest
        // is the program's own small need.
        EXPECT_LE(outcome.growthKb, static_cast<long>(5 * size / 1024 + 16 * 1024))
            << "for " << size << " bytes";
    }

    ExpectHandledOrRefused(trial, tree, before, outcome.result, outcome.failure,
                           Describe(hostilePath), tally);
    std::printf("  %-12s %-8s %6.2f s, %6ld kB more memory%s%s\n", trial.role,
                trial.expected.empty() ? "refused" : "handled", seconds, outcome.growthKb,
                outcome.failure.empty() ? "" : ": ",
                outcome.failure.substr(outcome.failure.rfind('/') + 1).c_str());
}

}  // namespace

TEST(HostileInput, EveryFileIsHandledOrRefusedCleanly) {
    std::vector<Row> rows = CommonRows();
    const std::vector<Row> linuxRows = {
        {"a FIFO", {"", Kind::Fifo}, "", {"", Kind::Fifo}, ""},
        // Missing, as far as a switch can tell: the probe would make a new
        // settings file where the link points, but that folder is gone too; a
        // missing set has no sections.
        {"a dangling symbolic link", {"", Kind::DanglingLink}, "", {"", Kind::DanglingLink}, kBase},
        {"no permission to read", {"", Kind::Unreadable}, "", {"", Kind::Unreadable}, ""},
    };
    rows.insert(rows.end(), linuxRows.begin(), linuxRows.end());

    Tally tally;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::printf("%s\n", row.what);
        for (const Trial& trial : TrialsOf(row)) {
            Check(trial, tally);
        }
    }
    std::printf("hostile inputs: %zu rows for each of the two files, %d handled, %d refused\n",
                std::size(rows), tally.handled, tally.refused);
}
