#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "switcher/RecordingWindow.h"
#include "switcher/SampleTree.h"
#include "switcher/SimulatorStandIn.h"
#include "switcher/Switcher.h"

// On Linux the simulator is started through wine.
TEST(SwitchCommands, HandAnAwkwardPathToWineUnchanged) {
    SampleTree tree;
    SimulatorStandIn wine(tree.dir);
    // Spaces, quotes, shell characters and Cyrillic (UTF-8) in the simulator's folder.
    const std::string simulatorDir =
        tree.dir / "Flight Sim \"9\" 'x'; $HOME `id` \xd0\x9f\xd0\xb8\xd0\xbb\xd0\xbe\xd1\x82";
    SimulatorStandIn::Place(simulatorDir + "/FS9.EXE");  // found ignoring case
    WriteBytes(simulatorDir + "/Redazo/2.cfg", "");
    WriteBytes(tree.Settings(), "");
    RecordingWindow window;
    switcher::Switcher core(window, {simulatorDir + "/Redazo/redazo", tree.Prefix()});
    core.FormCreate();

    core.b_secondaryClick();

    EXPECT_EQ(window.events, std::vector<std::string>{"end"});
    EXPECT_EQ(wine.Recorded(), SimulatorStandIn::Expected(tree, simulatorDir + "/FS9.EXE"));
}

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
