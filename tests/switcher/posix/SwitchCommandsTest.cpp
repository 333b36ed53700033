#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "switcher/RecordingWindow.h"
#include "switcher/SampleTree.h"
#include "switcher/SimulatorStandIn.h"
#include "switcher/Switcher.h"

// On Linux the simulator is started through wine.
TEST(SwitchCommands, EndEvenWhenWineIsMissingAndSaySoOnStandardError) {
    SampleTree tree;
    SimulatorStandIn noWine(tree.dir, /*wine=*/false);
    WriteBytes(tree.Settings(), "");
    WriteBytes(tree.Set(1), "");
    SimulatorStandIn::Place(tree.Simulator());
    RecordingWindow window;
    switcher::Switcher core(window, tree.Environment());
    core.FormCreate();

    testing::internal::CaptureStderr();
    core.b_primaryClick();
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(window.events, std::vector<std::string>{"end"});
    EXPECT_EQ(errors, "redazo: cannot start the simulator " + tree.Simulator() +
                          ": wine: not found on PATH\n");
}
