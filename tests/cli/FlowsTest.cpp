#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "CliFixture.h"
#include "PatchText.h"
#include "StandInSimulator.h"
#include "bench/SettingsFixture.h"

namespace fs = std::filesystem;

// The preview is the switch: the diff, applied to fs9.cfg as it was, gives the
// file that apply then writes, byte for byte; on the pilot's fixture and on a
// 400 KB settings file whose every controls section changes.
TEST(Flows, DiffThenApplyGivesExactlyThePreviewedFile) {
    const bench::SettingsFixture big = bench::MakeSettingsFixture();
    struct Case {
        const char* what;
        std::string settings;
        std::string set;
    };
    const Case cases[] = {
        {"pilot's files", fixtures::kSettings, fixtures::kSet2},
        {"400 KB settings file", big.settings, big.controlSet},
        {"no [IO] section yet, LF lines", "[KEYBOARD_MAIN]\nA=1\n", "[KEYBOARD_MAIN]\nA=2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CliFixture f;
        WriteBytes(f.tree.Settings(), c.settings);
        WriteBytes(f.tree.Set(2), c.set);

        const CliResult diff = f.Run({"diff", "2", "--color=never"});
        ASSERT_EQ(diff.status, 0) << diff.err;
        const std::string usualEnding =
            c.settings.find("\r\n") != std::string::npos ? "\r\n" : "\n";
        const std::optional<std::string> previewed = PatchText(c.settings, diff.out, usualEnding);
        ASSERT_TRUE(previewed.has_value()) << diff.out.substr(0, 2000);
        ASSERT_NE(*previewed, c.settings);
        EXPECT_EQ(ReadBytes(f.tree.Settings()), c.settings) << "diff wrote";

        const CliResult apply = f.Run({"apply", "2"});
        ASSERT_EQ(apply.status, 0) << apply.err;
        EXPECT_TRUE(ReadBytes(f.tree.Settings()) == *previewed);

        const CliResult again = f.Run({"diff", "2", "--exit-code"});
        EXPECT_EQ(again.status, 0) << "a second switch would change nothing";
        EXPECT_EQ(again.out, "");
    }
}

TEST(Flows, RestoreTwiceGivesBackTheStartingFiles) {
    CliFixture f;
    ASSERT_EQ(f.Run({"apply", "2"}).status, 0);
    WriteBytes(f.tree.Backup(), std::string("an older\r\nbackup\0", 18));
    chmod(f.tree.Backup().c_str(), 0600);
    const auto start = f.Files();

    const CliResult first = f.Run({"restore"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(ReadBytes(f.tree.Settings()), std::string("an older\r\nbackup\0", 18));
    EXPECT_EQ(ReadBytes(f.tree.Backup()), fixtures::kExpectedAfterSet2);

    const CliResult second = f.Run({"restore"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(f.Files(), start);
}

TEST(Flows, RefusesToSwitchWhileTheSimulatorRuns) {
    CliFixture f;
    WriteBytes(f.tree.Backup(), "old backup");
    TempDir elsewhere;
    StandInSimulator simulator(elsewhere, f.tree.Prefix());
    ASSERT_GT(simulator.pid(), 0);
    const auto start = f.Files();
    const std::string refusal =
        f.Expand("redazo-cli: the simulator is running in {prefix} (process " +
                 std::to_string(simulator.pid()) +
                 "); it rewrites fs9.cfg when it closes, which would undo this. Close it first, "
                 "or use --force\n");

    for (const std::vector<std::string>& command :
         std::vector<std::vector<std::string>>{{"apply", "2"}, {"restore"}}) {
        const CliResult refused = f.Run(command);
        EXPECT_EQ(refused.status, 3);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, refusal);
        EXPECT_EQ(f.Files(), start);
    }
    // Looking is allowed, and another prefix is not this one's business.
    EXPECT_EQ(f.Run({"diff", "2"}).status, 0);
    EXPECT_EQ(f.Run({"list"}).status, 0);
    {
        CliFixture other;
        EXPECT_EQ(other.Run({"apply", "2"}).status, 0);
    }

    const CliResult forced = f.Run({"apply", "2", "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(ReadBytes(f.tree.Settings()), fixtures::kExpectedAfterSet2);
    EXPECT_EQ(f.Run({"restore", "--force"}).status, 0);
    EXPECT_EQ(ReadBytes(f.tree.Settings()), fixtures::kSettings);
}

TEST(Flows, LaunchStartsTheSimulatorThroughWine) {
    CliFixture f;
    TempDir bin;
    const std::string record = bin / "record";
    WriteBytes(bin / "wine",
               "#!/bin/sh\n"
               "{ printf '%s\\n' \"$@\"; printf 'prefix:%s\\n' \"$WINEPREFIX\"; } > '" +
                   record + ".tmp'\nmv '" + record + ".tmp' '" + record + "'\n");
    chmod((bin / "wine").c_str(), 0755);
    const std::string path = "PATH=" + bin.path().string() + ":/usr/bin:/bin";

    const CliResult launched = f.Run({"apply", "2", "--launch"}, {path});
    EXPECT_EQ(launched.status, 0) << launched.err;
    EXPECT_EQ(launched.out, f.Expand("backup: {backup}\napplied: {program}/2.cfg -> {settings}\n"
                                     "splash: {program}/2.bmp -> {splash}\n"
                                     "started: {simulator}\n"));
    // The launch is detached: wait for the stand-in to have written its record.
    for (int i = 0; i < 3000 && !fs::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(record));
    EXPECT_EQ(ReadBytes(record), f.Expand("{simulator}\nprefix:{prefix}\n"));

    fs::remove(f.tree.Simulator());
    const CliResult missing = f.Run({"apply", "1", "--launch"}, {path});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, f.Expand("redazo-cli: {simulator}: No such file or directory; the "
                                    "simulator was not started\n"));
    EXPECT_NE(ReadBytes(f.tree.Settings()).find("A=NONE"), std::string::npos) << "still applied";
}

// Installed beside the window program, the tool finds its folders and its
// prefix from its own location, as the window does.
TEST(Flows, FindsItsFoldersFromWhereItLies) {
    CliFixture f;
    const std::string installed = f.tree.ProgramDir() + "/redazo-cli";
    fs::copy_file(REDAZO_CLI_PATH, installed);

    const CliResult where = RunCli({"where"}, {"WINEPREFIX=" + f.tree.Prefix()}, installed);
    fs::remove(installed);
    EXPECT_EQ(where.status, 0) << where.err;
    EXPECT_EQ(where.out.substr(0, where.out.find("fs9.exe")),
              f.Expand("prefix: {prefix}\nprefix-from: program folder\nprogram-dir: {program}\n"
                       "simulator-dir: {simulator-dir}\nsettings-dir: {settings-dir}\n"));

    const CliResult defaultPrefix = RunCli({"where", "--program-dir", f.tree.ProgramDir()},
                                           {"HOME=" + f.tree.dir.path().string() + "/"});
    EXPECT_EQ(defaultPrefix.out.substr(0, defaultPrefix.out.find('\n')),
              "prefix: " + f.tree.Prefix() + "/.wine");
}
