/*
 * Checks that when the simulator's program cannot be started, the switch still ends its window
 * (the only event recorded is "end") and writes one line to standard error naming the program and
 * the shell's reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "switcher/RecordingWindow.h"
#include "switcher/SampleTree.h"
#include "switcher/Switcher.h"

// On Windows the simulator is started through the shell.
TEST(SwitchCommands, EndEvenWhenTheSimulatorCannotStartAndSaySoOnStandardError) {
    SampleTree tree;
    WriteBytes(tree.Settings(), "");
    WriteBytes(tree.Set(1), "");
    // Only the two bytes "MZ": the shell refuses the file as no Windows program, which gives the
    // reason expected below.
    WriteBytes(tree.Simulator(), "MZ");  // no program
    RecordingWindow window;
    switcher::Switcher core(window, tree.Environment());
    core.FormCreate();

    // Capturing starts before the click so that the message written during it is caught.
    testing::internal::CaptureStderr();
    core.b_primaryClick();
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(window.events, std::vector<std::string>{"end"});
    EXPECT_EQ(errors, "redazo: cannot start the simulator " + tree.Simulator() +
                          ": ShellExecuteW: not a Windows program (code 11)\n");
}
