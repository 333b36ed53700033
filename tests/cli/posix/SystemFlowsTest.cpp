#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "cli/CliFixture.h"
#include "cli/FitWarnings.h"
#include "posix/StandInSimulator.h"

namespace fs = std::filesystem;

TEST(Flows, RefusesToSwitchWhileTheSimulatorRuns) {
    CliFixture f;
    WriteBytes(f.tree.Backup(), "old backup");
    TempDir elsewhere;
    RunningStandInSimulator simulator(elsewhere, f.tree.Prefix());
    ASSERT_GT(simulator.pid(), 0);
    const auto start = f.Files();
    const std::string refusal =
        f.Expand("redazo-cli: the simulator is running in {prefix} (process " +
                 std::to_string(simulator.pid()) +
                 "); it rewrites fs9.cfg when it closes, which would undo this. Close it first, "
                 "or use --force\n");

    for (const std::vector<std::string>& command :
         std::vector<std::vector<std::string>>{{"apply", "2"}, {"restore"}, {"save", "3"}}) {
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
    EXPECT_EQ(f.Run({"save", "3", "--force"}).status, 0);
    EXPECT_EQ(f.Run({"diff", "3", "--exit-code"}).status, 0) << "set 3 is fs9.cfg's controls";
}

TEST(Flows, LaunchStartsTheSimulatorThroughWine) {
    CliFixture f;
    TempDir bin;
    const std::string record = bin / "record";
    // The last step replaces the shell (whose arguments name fs9.exe) by mv, so that
    // once the record is there, the next apply does not take it for a running simulator.
    WriteBytes(bin / "wine",
               "#!/bin/sh\n"
               "{ printf '%s\\n' \"$@\"; printf 'prefix:%s\\n' \"$WINEPREFIX\"; } > '" +
                   record + ".tmp'\nexec mv '" + record + ".tmp' '" + record + "'\n");
    chmod((bin / "wine").c_str(), 0755);
    const std::string path = "PATH=" + bin.path().string() + ":/usr/bin:/bin";

    const CliResult launched = f.Run({"apply", "2", "--launch"}, {path});
    EXPECT_EQ(launched.status, 0) << launched.err;
    EXPECT_EQ(launched.out, f.Expand("backup: {backup}\napplied: {program}/2.cfg -> {settings}\n"
                                     "kept: {splash} -> {original}\n"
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

// A link of the original's name that leads nowhere takes the name without keeping
// anything: the splash picture stays, and apply says why.
TEST(Flows, ApplyLeavesTheSplashWhenItsOriginalCannotBeKept) {
    CliFixture f;
    fs::create_symlink("nowhere.bmp", f.tree.OriginalSplash());

    const CliResult applied = f.Run({"apply", "2"});

    EXPECT_EQ(applied.status, 0) << applied.err;
    EXPECT_EQ(applied.out, f.Expand("backup: {backup}\napplied: {program}/2.cfg -> {settings}\n"));
    EXPECT_EQ(applied.err,
              kSet2Warnings + f.Expand("redazo-cli: warning: the splash picture {splash} was left "
                                       "as it was: it could not be kept as {original}\n"));
    EXPECT_EQ(ReadBytes(f.tree.Splash()), "BM splash");
    EXPECT_EQ(ReadBytes(f.tree.Settings()), fixtures::kExpectedAfterSet2);
    EXPECT_TRUE(fs::is_symlink(f.tree.OriginalSplash()));
}

// `where` names how the simulator would be started in a prefix of each launcher, and
// `apply --launch` starts it so, or says why it cannot and what it tried.
TEST(Flows, WhereAndLaunchStartTheSimulatorAsItsLauncherDoes) {
    CliFixture f;
    TempDir dir;
    const std::string home = dir / "home";
    const std::string bin = dir / "bin";
    const std::string record = dir / "record";
    // Every program a start may run records how it was run; it ends by mv (see above), named
    // by its path, for PATH holds only the folder of the stand-ins.
    const auto program = [&](const std::string& path) {
        WriteBytes(path, "#!/bin/sh\n{ printf '%s\\n' \"$0\" \"$@\"; } > '" + record +
                             ".tmp'\nexec /bin/mv '" + record + ".tmp' '" + record + "'\n");
        chmod(path.c_str(), 0755);
    };
    const std::string lutrisRunner = home + "/.local/share/lutris/runners/wine/";
    const std::string game = home + "/.config/lutris/games/fs9-1700000000.yml";
    const auto lutris = [&](const std::string& version) {
        WriteBytes(game, f.Expand("game:\n  exe: {simulator}\n  prefix: {prefix}\nwine:\n"
                                  "  version: " +
                                  version + "\n"));
    };
    program(bin + "/wine");
    program(lutrisRunner + "lutris-7.2-2-x86_64/bin/wine");
    program(home + "/.local/share/bottles/runners/caffe-7.20/bin/wine");
    program(home + "/.PlayOnLinux/wine/linux-x86/4.0/bin/wine");
    program(home + "/opt/wine-9/bin/wine");

    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::vector<std::string> environment;
        std::string lines;  // the start lines of `where`
    };
    const std::vector<std::string> environment = {"HOME=" + home, "PATH=" + bin};
    const Case cases[] = {
        {"no launcher's", [] {}, environment,
         "start: " + bin + "/wine {simulator}\nstart-from: PATH\n"},
        {"a Lutris game's", [&] { lutris("lutris-7.2-2-x86_64"); }, environment,
         "start: " + lutrisRunner +
             "lutris-7.2-2-x86_64/bin/wine {simulator}\nstart-from: lutris\n"},
        {"a Lutris game's, with lutris installed", [&] { program(bin + "/lutris"); }, environment,
         "start: " + bin + "/lutris lutris:rungame/fs9\nstart-from: lutris\n"},
        {"WINE's, over the game's",
         [] {},
         {"HOME=" + home, "PATH=" + bin, "WINE=" + home + "/opt/wine-9/bin/wine"},
         "start: " + home + "/opt/wine-9/bin/wine {simulator}\nstart-from: WINE\n"},
        {"a Lutris game's whose runner is missing, without lutris",
         [&] {
             fs::remove(bin + "/lutris");
             lutris("lutris-5.0-x86_64");
         },
         environment,
         "start: " + lutrisRunner +
             "lutris-5.0-x86_64/bin/wine {simulator}\nstart-from: lutris\n"
             "start-problem: " +
             lutrisRunner +
             "lutris-5.0-x86_64/bin/wine: Lutris's Wine runner "
             "lutris-5.0-x86_64 for this prefix is missing\n"},
        {"a bottle's",
         [&] {
             fs::remove(game);
             WriteBytes(f.tree.Prefix() + "/bottle.yml", "Name: FS9\nRunner: caffe-7.20\n");
         },
         environment,
         "start: " + home +
             "/.local/share/bottles/runners/caffe-7.20/bin/wine {simulator}\n"
             "start-from: bottles\n"},
        {"a bottle's, with bottles-cli installed", [&] { program(bin + "/bottles-cli"); },
         environment,
         "start: " + bin + "/bottles-cli run -b FS9 -e {simulator}\nstart-from: bottles\n"},
        {"a PlayOnLinux prefix's",
         [&] {
             fs::remove(f.tree.Prefix() + "/bottle.yml");
             WriteBytes(f.tree.Prefix() + "/playonlinux.cfg", "ARCH=x86\nVERSION=4.0\n");
         },
         environment,
         "start: " + home +
             "/.PlayOnLinux/wine/linux-x86/4.0/bin/wine {simulator}\n"
             "start-from: playonlinux\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const CliResult where = f.Run({"where"}, c.environment);
        EXPECT_EQ(where.status, 0) << where.err;
        EXPECT_EQ(where.out.substr(where.out.find("start: ")), f.Expand(c.lines));
    }

    // Through Lutris's own command.
    fs::remove(f.tree.Prefix() + "/playonlinux.cfg");
    program(bin + "/lutris");
    lutris("lutris-7.2-2-x86_64");
    const CliResult launched = f.Run({"apply", "2", "--launch"}, environment);
    EXPECT_EQ(launched.status, 0) << launched.err;
    EXPECT_EQ(launched.out.substr(launched.out.find("started: ")),
              f.Expand("started: {simulator}\n"));
    for (int i = 0; i < 3000 && !fs::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(record));
    EXPECT_EQ(ReadBytes(record), bin + "/lutris\nlutris:rungame/fs9\n");

    // A runner that is missing: no other Wine is tried, and the set stays in force.
    fs::remove(record);
    fs::remove(bin + "/lutris");
    lutris("lutris-5.0-x86_64");
    const CliResult failed = f.Run({"apply", "1", "--launch"}, environment);
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err,
              f.Expand("redazo-cli: cannot start the simulator (" + lutrisRunner +
                       "lutris-5.0-x86_64/bin/wine {simulator}; from lutris): " + lutrisRunner +
                       "lutris-5.0-x86_64/bin/wine: Lutris's Wine runner "
                       "lutris-5.0-x86_64 for this prefix is missing\n"));
    EXPECT_NE(ReadBytes(f.tree.Settings()).find("A=NONE"), std::string::npos) << "still applied";
    EXPECT_FALSE(fs::exists(record));
}
