#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cli/Arguments.h"
#include "cli/CliFixture.h"
#include "platform/FsPath.h"
#include "platform/SimulatorProcess.h"
#include "win32/HeldOpen.h"
#include "win32/StandInSimulator.h"

namespace fs = std::filesystem;
using platform::FsPath;

namespace {

// A Cyrillic folder name: "Полёты".
const std::string kFlights = "\xD0\x9F\xD0\xBE\xD0\xBB\xD1\x91\xD1\x82\xD1\x8B";

// Waits until no simulator runs any more, as one that ends at once leaves it.
bool NoSimulatorWithin(std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (platform::RunningSimulator("")) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace

// On Windows any running "fs9.exe" is the simulator: apply, restore and save
// refuse until it ends, looking is allowed, and --force goes on.
TEST(Flows, RefusesToSwitchWhileTheSimulatorRuns) {
    CliFixture f;
    WriteBytes(f.tree.Backup(), "old backup");
    TempDir elsewhere;
    RunningStandInSimulator simulator(elsewhere / "sim\\fs9.exe");
    ASSERT_GT(simulator.pid(), 0);
    const auto start = f.Files();
    const std::string refusal =
        "redazo-cli: the simulator is running (process " + std::to_string(simulator.pid()) +
        "); it rewrites fs9.cfg when it closes, which would undo this. Close it first, or use "
        "--force\n";

    for (const std::vector<std::string>& command :
         std::vector<std::vector<std::string>>{{"apply", "2"}, {"restore"}, {"save", "3"}}) {
        const CliResult refused = f.Run(command);
        EXPECT_EQ(refused.status, 3);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, refusal);
        EXPECT_EQ(f.Files(), start);
    }
    EXPECT_EQ(f.Run({"diff", "2"}).status, 0);
    EXPECT_EQ(f.Run({"list"}).status, 0);

    const CliResult forced = f.Run({"apply", "2", "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(ReadBytes(f.tree.Settings()), fixtures::kExpectedAfterSet2);
    EXPECT_EQ(f.Run({"restore", "--force"}).status, 0);
    EXPECT_EQ(ReadBytes(f.tree.Settings()), fixtures::kSettings);
    EXPECT_EQ(f.Run({"save", "3", "--force"}).status, 0);

    simulator.End();
    EXPECT_EQ(f.Run({"apply", "2"}).status, 0) << "the simulator has ended";
}

// --launch starts fs9.exe through the shell once the switch is made.
TEST(Flows, LaunchStartsTheSimulatorThroughTheShell) {
    CliFixture f;
    PlaceStandInSimulator(f.tree.Simulator());
    TempDir dir;
    StandInRecord record(dir);  // the stand-in writes how it was started, and ends

    const CliResult launched = f.Run({"apply", "2", "--launch"});
    EXPECT_EQ(launched.status, 0) << launched.err;
    EXPECT_EQ(launched.out, f.Expand("backup: {backup}\napplied: {program}/2.cfg -> {settings}\n"
                                     "kept: {splash} -> {original}\n"
                                     "splash: {program}/2.bmp -> {splash}\n"
                                     "started: {simulator}\n"));
    const std::string recorded = record.Recorded();
    EXPECT_EQ(recorded.substr(0, recorded.find('\n')), f.tree.Simulator());
    ASSERT_TRUE(NoSimulatorWithin(std::chrono::seconds(30)));

    fs::remove(FsPath(f.tree.Simulator()));
    const CliResult missing = f.Run({"apply", "1", "--launch"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, f.Expand("redazo-cli: {simulator}: No such file or directory; the "
                                    "simulator was not started\n"));
    EXPECT_NE(ReadBytes(f.tree.Settings()).find("A=NONE"), std::string::npos) << "still applied";
}

// Installed in the simulator's folder, the tool finds its folders from where
// it lies; a folder name outside the ANSI code page reaches the output whole,
// from the program's own path and from an argument alike.
TEST(Flows, FindsItsFoldersFromWhereItLies) {
    CliFixture f;
    const std::string simulatorDir = f.tree.dir / (kFlights + "\\FS9");
    const std::string programDir = simulatorDir + "\\Redazo";
    fs::create_directories(FsPath(programDir));
    const std::string installed = programDir + "\\redazo-cli.exe";
    fs::copy_file(FsPath(REDAZO_CLI_PATH), FsPath(installed));
    const std::string folders = "program-dir: " + programDir + "\nsimulator-dir: " + simulatorDir +
                                "\nsettings-dir: " + f.tree.SettingsDir() + "\n";
    f.session.Prepare();

    const CliResult where = RunCli({"where"}, {}, installed);
    EXPECT_EQ(where.status, 0) << where.err;
    EXPECT_EQ(where.out.substr(0, where.out.find("fs9.exe:")), folders);

    const CliResult named = RunCli({"where", "--program-dir", programDir});
    EXPECT_EQ(named.out.substr(0, named.out.find("fs9.exe:")), folders);
    EXPECT_NE(named.out.find("fs9.cfg: present " + f.tree.Settings() + "\n"), std::string::npos)
        << named.out;
}

// There is no Wine prefix to name: --prefix is a usage error, whatever else is given.
TEST(Flows, RefusesThePrefixOption) {
    CliFixture f;
    const auto start = f.Files();
    const CliResult refused = f.Run({"--prefix", f.tree.dir / "", "apply", "2"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "redazo-cli: option --prefix is not there on Windows: it names the Wine prefix of "
              "the Linux build\n" +
                  cli::UsageLine() + "\n");
    EXPECT_EQ(f.Files(), start);
}

// The simulator may hold fs9.cfg open, letting others read it but not replace
// it: apply and restore fail, say why, and change nothing but the backup.
TEST(Flows, ASettingsFileHeldOpenByAnotherProgramStaysAsItIs) {
    CliFixture f;
    WriteBytes(f.tree.Backup(), "old backup");
    const auto start = f.Files();
    {
        const HeldOpen held(f.tree.Settings(), FILE_SHARE_READ);
        ASSERT_TRUE(held.held());
        const CliResult applied = f.Run({"apply", "2"});
        EXPECT_EQ(applied.status, 1);
        EXPECT_EQ(applied.out, "");
        EXPECT_EQ(
            applied.err,
            f.Expand("redazo-cli: set 2 not applied: {settings}: In use by another program\n"));
        const CliResult restored = f.Run({"restore"});
        EXPECT_EQ(restored.status, 1);
        EXPECT_EQ(restored.err.rfind(f.Expand("redazo-cli: cannot restore: {settings}: "), 0), 0u)
            << restored.err;
    }
    auto expected = start;
    expected[f.tree.Backup()] = fixtures::kSettings;  // the backup was made before the switch
    EXPECT_EQ(f.Files(), expected);
}
