#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/FsPath.h"
#include "switcher/RecordingWindow.h"
#include "switcher/SampleTree.h"
#include "switcher/SimulatorStandIn.h"
#include "switcher/Switcher.h"

namespace fs = std::filesystem;

// On Windows the simulator is started through the shell.
TEST(SwitchCommands, StartTheSimulatorFromAnAwkwardFolder) {
    SampleTree tree;
    SimulatorStandIn simulator(tree.dir);
    // Spaces, brackets, quotes, shell characters and Cyrillic letters in the folder. (Not
    // the name of an environment variable between two "%": the shell puts in its value.)
    const std::string simulatorDir =
        tree.dir / "Flight Sim (9) 'x'; 100% & ^ \xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82";
    SimulatorStandIn::Place(simulatorDir + "\\FS9.EXE");  // found ignoring case
    WriteBytes(simulatorDir + "\\Redazo\\2.cfg", "");
    WriteBytes(tree.Settings(), "");
    RecordingWindow window;
    switcher::Switcher core(window, {simulatorDir + "\\Redazo\\redazo.exe", tree.Prefix()});
    core.FormCreate();

    core.b_secondaryClick();

    EXPECT_EQ(window.events, std::vector<std::string>{"end"});
    const std::string recorded = simulator.Recorded();
    EXPECT_TRUE(fs::equivalent(platform::FsPath(recorded.substr(0, recorded.find('\n'))),
                               platform::FsPath(simulatorDir + "\\FS9.EXE")))
        << recorded;
}

TEST(SwitchCommands, EndEvenWhenTheSimulatorCannotStartAndSaySoOnStandardError) {
    SampleTree tree;
    WriteBytes(tree.Settings(), "");
    WriteBytes(tree.Set(1), "");
    WriteBytes(tree.Simulator(), "MZ");  // no program
    RecordingWindow window;
    switcher::Switcher core(window, tree.Environment());
    core.FormCreate();

    testing::internal::CaptureStderr();
    core.b_primaryClick();
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(window.events, std::vector<std::string>{"end"});
    EXPECT_EQ(errors, "redazo: cannot start the simulator " + tree.Simulator() +
                          ": ShellExecuteW: not a Windows program (code 11)\n");
}
