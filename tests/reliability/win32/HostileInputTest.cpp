#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ReadOnly.h"
#include "platform/FsPath.h"
#include "reliability/HostileInputs.h"
#include "reliability/HostileOutcome.h"
#include "reliability/win32/SwitchInChild.h"
#include "win32/HeldOpen.h"

// Hostile files handed to a switch, as the settings file and as the control set:
// each is either handled (the switch runs through and the result is what a
// pilot expects) or refused (false, a failure that names the file, and nothing
// changed). Never a crash or a hang.

namespace fs = std::filesystem;

namespace {

using namespace hostile;
using platform::FsPath;
using switcher::Answer;

// Makes the hostile file; an unreadable one is held open, sharing nothing,
// for as long as the returned object lives.
std::unique_ptr<HeldOpen> Make(const std::string& path, const Input& input) {
    switch (input.kind) {
        case Kind::Bytes:
            WriteBytes(path, input.bytes);
            break;
        case Kind::Folder:
            fs::create_directories(FsPath(path));
            break;
        case Kind::Unreadable:
            WriteBytes(path, kBase);
            return std::make_unique<HeldOpen>(path);
        case Kind::Fifo:
        case Kind::DanglingLink:
            ADD_FAILURE() << "not a Windows file";
            break;
    }
    return nullptr;
}

// What the path is now, to tell that a refused one was left alone.
std::string Describe(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(FsPath(path), error);
    switch (status.type()) {
        case fs::file_type::regular:
            return "file of " + std::to_string(fs::file_size(FsPath(path))) + " bytes" +
                   (IsReadOnly(path) ? ", read-only" : "");
        case fs::file_type::directory:
            return "folder";
        default:
            return "other";
    }
}

// Runs one switch with a hostile file in one role and checks the outcome.
void Check(const Trial& trial, Tally& tally) {
    SCOPED_TRACE(trial.role);
    SampleTree tree;
    const std::string hostilePath = trial.HostilePath(tree);
    trial.WriteOther(tree);
    std::unique_ptr<HeldOpen> held = Make(hostilePath, trial.hostile);
    const Before before = Note(trial, tree, Describe(hostilePath));

    // Yes to the backup question: the switch goes as far as it can.
    const auto start = std::chrono::steady_clock::now();
    const SwitchOutcome outcome = SwitchInChild(tree, 2, Answer::Yes);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    held.reset();
    ASSERT_TRUE(outcome.finished) << outcome.trouble;

    ExpectHandledOrRefused(trial, tree, before, outcome.result, outcome.failure,
                           Describe(hostilePath), tally);
    std::printf("  %-12s %-8s %6.2f s%s%s\n", trial.role,
                trial.expected.empty() ? "refused" : "handled", seconds,
                outcome.failure.empty() ? "" : ": ",
                outcome.failure.substr(outcome.failure.rfind('\\') + 1).c_str());
}

}  // namespace

TEST(HostileInput, EveryFileIsHandledOrRefusedCleanly) {
    std::vector<Row> rows = CommonRows();
    // Another program holds the file open and lets nobody read it.
    rows.push_back(
        {"held open, nothing shared", {"", Kind::Unreadable}, "", {"", Kind::Unreadable}, ""});

    Tally tally;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::printf("%s\n", row.what);
        for (const Trial& trial : TrialsOf(row)) {
            Check(trial, tally);
        }
    }
    std::printf("hostile inputs: %zu rows for each of the two files, %d handled, %d refused\n",
                rows.size(), tally.handled, tally.refused);
}
