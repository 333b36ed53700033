#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "bench/SettingsFixture.h"
#include "platform/FsPath.h"
#include "reliability/ChildRegistry.h"
#include "switcher/SampleTree.h"

// Kills a real switch dead (SIGKILL on Linux, TerminateProcess on Windows) at
// every point where it writes a file (the
// backup, both probe writes, the save, the copy that keeps the splash picture's
// original, the splash copy; at each: the temporary
// file made, every 64 KiB block, before and after the flush, before and after
// the rename) and checks what a pilot finds afterwards: every file either as it
// was or complete, and the next switch succeeds with the complete result.

namespace fs = std::filesystem;

namespace {

// A file of `size` bytes that differs from others made with another `seed`.
std::string Picture(size_t size, char seed) {
    std::string bytes = "BM";
    bytes.reserve(size);
    for (size_t i = bytes.size(); i < size; ++i) {
        bytes.push_back(static_cast<char>(seed + i * 31 % 251));
    }
    return bytes;
}

struct Files {
    std::string settings;
    std::string controlSet;
    std::string backup = "[MAIN]\r\nan older backup\r\n";
    std::string splash = Picture(150 * 1024, 1);
    std::string picture = Picture(140 * 1024, 7);
};

void Lay(const SampleTree& tree, const Files& files) {
    WriteBytes(tree.Settings(), files.settings);
    WriteBytes(tree.Backup(), files.backup);
    WriteBytes(tree.Set(2), files.controlSet);
    WriteBytes(tree.Splash(), files.splash);
    WriteBytes(tree.Picture(2), files.picture);
}

ChildEnd Switch(const SampleTree& tree,
                std::vector<std::pair<std::string, std::string>> variables) {
    const ChildRegistry registry(tree);
    for (const auto& variable : registry.Variables()) {
        variables.push_back(variable);
    }
    return RunChild(REDAZO_CRASH_SWITCH_PATH, {tree.Environment().programFile, tree.Prefix(), "2"},
                    variables);
}

// One hit of a hook point, and which write of which file it belongs to.
struct Hit {
    std::string point;
    int hitOfPoint = 0;  // 1 for the first hit of this point in a switch
    std::string write;   // "backup", "probe 1", "probe 2", "save", "original", "splash"
};

std::vector<Hit> ReadTrace(const std::string& path) {
    std::vector<Hit> hits;
    std::map<std::string, int> pointHits;
    int settingsWrites = 0;
    std::istringstream lines(ReadBytes(path));
    for (std::string line; std::getline(lines, line);) {
        const size_t space = line.find(' ');
        const std::string point = line.substr(0, space);
        const std::string target = space == std::string::npos ? "" : line.substr(space + 1);
        if (!point.starts_with("replace.")) {
            continue;  // not a write: the Windows registry's read
        }
        Hit hit;
        hit.point = point;
        hit.hitOfPoint = ++pointHits[point];
        if (IsFileNamed(target, "fs9.backup")) {
            hit.write = "backup";
        } else if (IsFileNamed(target, "dlgsplash.bmp")) {
            hit.write = "splash";
        } else if (IsFileNamed(target, "dlgsplash.original.bmp")) {
            hit.write = "original";
        } else if (IsFileNamed(target, "fs9.cfg")) {
            settingsWrites += point == "replace.open-target" ? 1 : 0;
            const char* const names[] = {"?", "probe 1", "probe 2", "save"};
            hit.write = names[settingsWrites < 4 ? settingsWrites : 0];
        } else {
            hit.write = target;
        }
        hits.push_back(hit);
    }
    return hits;
}

// The names in a folder other than the expected ones: leftovers of a switch.
std::vector<std::string> Strangers(const std::string& folder, const std::set<std::string>& known) {
    std::vector<std::string> strangers;
    for (const auto& entry : fs::directory_iterator(platform::FsPath(folder))) {
        const std::string name = platform::Utf8Path(entry.path().filename());
        if (!known.count(name)) {
            strangers.push_back(name);
        }
    }
    return strangers;
}

}  // namespace

TEST(Crash, ASwitchKilledAtAnyWriteLeavesEveryFileWholeAndTheNextOneSucceeds) {
    Files files;
    const bench::SettingsFixture fixture = bench::MakeSettingsFixture(30, 100);
    files.settings = fixture.settings;
    files.controlSet = fixture.controlSet;
    ASSERT_GE(files.settings.size(), 180u * 1024);
    ASSERT_LE(files.settings.size(), 260u * 1024);

    // The probe's first write leaves [IO] TEST=true; everything else as it was.
    const std::string done = "[IO]\r\nTEST=Done\r\n";
    const size_t probeKey = files.settings.find(done);
    ASSERT_NE(probeKey, std::string::npos);
    std::string probed = files.settings;
    probed.replace(probeKey, done.size(), "[IO]\r\nTEST=true\r\n");

    // A switch that runs through: the complete result, and every point it passes.
    std::string complete;
    std::vector<Hit> hits;
    {
        SampleTree tree;
        Lay(tree, files);
        const std::string trace = tree.dir / "trace";
        const ChildEnd end = Switch(tree, {{"REDAZO_CRASH_TRACE", trace}});
        ASSERT_TRUE(end.exited && end.status == 0);
        complete = ReadBytes(tree.Settings());
        ASSERT_NE(complete, files.settings);
        ASSERT_EQ(ReadBytes(tree.Backup()), files.settings);
        ASSERT_EQ(ReadBytes(tree.Splash()), files.picture);
        hits = ReadTrace(trace);
    }
    std::set<std::string> writes;
    for (const Hit& hit : hits) {
        writes.insert(hit.write);
    }
    EXPECT_EQ(writes, (std::set<std::string>{"backup", "probe 1", "probe 2", "save", "original",
                                             "splash"}));

    int covered = 0;
    int whole = 0;
    for (const Hit& hit : hits) {
        const std::string where =
            hit.write + " at " + hit.point + " #" + std::to_string(hit.hitOfPoint);
        SCOPED_TRACE(where);
        SampleTree tree;
        Lay(tree, files);
        const ChildEnd killed =
            Switch(tree, {{"REDAZO_CRASH_POINT", hit.point},
                          {"REDAZO_CRASH_HIT", std::to_string(hit.hitOfPoint)}});
        EXPECT_TRUE(KilledDead(killed))
            << (killed.exited ? "exited with status " : "ended by signal ") << killed.status;
        covered += KilledDead(killed) ? 1 : 0;

        const std::string settings = ReadBytes(tree.Settings());
        const std::string backup = ReadBytes(tree.Backup());
        const std::string splash = ReadBytes(tree.Splash());
        const bool originalMade = fs::exists(platform::FsPath(tree.OriginalSplash()));
        const std::string original = originalMade ? ReadBytes(tree.OriginalSplash()) : "";
        const bool settingsWhole =
            settings == files.settings || settings == probed || settings == complete;
        const bool backupWhole = backup == files.backup || backup == files.settings;
        const bool splashWhole = splash == files.splash || splash == files.picture;
        const bool originalWhole = !originalMade || original == files.splash;
        // Each step starts only after the one before it has finished.
        const bool inOrder = (settings == files.settings || backup == files.settings) &&
                             (!originalMade || settings == complete) &&
                             (splash == files.splash || originalMade);
        EXPECT_TRUE(settingsWhole);
        EXPECT_TRUE(backupWhole);
        EXPECT_TRUE(splashWhole);
        EXPECT_TRUE(originalWhole);
        EXPECT_TRUE(inOrder);

        // The next switch cleans up after the killed one and runs through.
        const ChildEnd next = Switch(tree, {});
        EXPECT_TRUE(next.exited && next.status == 0);
        EXPECT_EQ(ReadBytes(tree.Settings()), complete);
        EXPECT_EQ(ReadBytes(tree.Backup()), settings);
        EXPECT_EQ(ReadBytes(tree.Splash()), files.picture);
        EXPECT_EQ(ReadBytes(tree.OriginalSplash()), files.splash);
        const std::vector<std::string> leftovers =
            Strangers(tree.SettingsDir(), {"fs9.cfg", "fs9.backup"});
        const std::vector<std::string> splashLeftovers =
            Strangers(switcher::InFolder(tree.SimulatorDir(), "Uires"),
                      {"dlgsplash.bmp", "dlgsplash.original.bmp"});
        EXPECT_TRUE(leftovers.empty()) << leftovers.front();
        EXPECT_TRUE(splashLeftovers.empty()) << splashLeftovers.front();

        whole += settingsWhole && backupWhole && splashWhole && originalWhole && inOrder &&
                         leftovers.empty() && splashLeftovers.empty()
                     ? 1
                     : 0;
    }
    std::printf("crash test: %d kill points covered of %zu, %d left every file whole\n", covered,
                hits.size(), whole);
    EXPECT_EQ(covered, static_cast<int>(hits.size()));
    EXPECT_EQ(whole, covered);
}
