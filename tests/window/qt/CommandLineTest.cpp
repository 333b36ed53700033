// The Qt program started with a set's number: the boxes stand on their own, one after
// another, and no main window ever shows; its exit status tells what came of it.
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "switcher/Messages.h"
#include "window/CommandLine.h"
#include "window/qt/Application.h"
#include "window/qt/StandInWine.h"
#include "window/qt/WindowFixture.h"

using switcher::Message;

namespace {

// Whether a main window of ours is on the screen.
bool MainWindowShown() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<window::MainWindow*>(widget) && widget->isVisible()) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST_F(WindowTest, ASetOnTheCommandLineShowsItsBoxesOneAfterAnotherWithoutTheMainWindow) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        bool simulator;
        std::vector<std::string> log;
        int status;
        std::string settings;  // "fs9.cfg" afterwards
    };
    const Case cases[] = {
        // A first box (0x003, at the start) must leave the second ("готово") to show: the
        // first one's closing, the last window's, does not end the application.
        {"2, no fs9.exe",
         {"2"},
         false,
         {BoxOf(switcher::SimulatorMissingMessage()), BoxOf(switcher::ReadyMessage(2))},
         window::kDone,
         fixtures::kExpectedAfterSet2},
        {"2, the simulator started", {"2"}, true, {}, window::kDone, fixtures::kExpectedAfterSet2},
        {"7, not there",
         {"7"},
         true,
         {BoxOf(switcher::SetUnreadableMessage(7, {}))},
         window::kFailed,
         fixtures::kSettings},
        {"x",
         {"x"},
         true,
         {BoxOf(switcher::BadArgumentMessage({"x"}))},
         window::kBadArgument,
         fixtures::kSettings},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleTree sample;
        LayOut(sample, {.simulator = c.simulator});
        StandInWine wine(sample.dir);
        log.clear();
        closer.boxes.clear();
        std::vector<bool> windowWhileOpen;
        std::vector<bool> boxActive;
        closer.whileOpen = [&](QMessageBox& box) {
            windowWhileOpen.push_back(MainWindowShown());
            // The box takes the keyboard: Enter closes it.
            boxActive.push_back(QTest::qWaitForWindowActive(&box) &&
                                QApplication::activeWindow() == &box);
        };

        const int status = window::RunApplication(sample.Environment(), c.arguments);

        EXPECT_EQ(status, c.status);
        EXPECT_EQ(log, c.log);
        ASSERT_EQ(closer.boxes.size(), c.log.size());
        EXPECT_EQ(windowWhileOpen, std::vector<bool>(c.log.size(), false));
        EXPECT_EQ(boxActive, std::vector<bool>(c.log.size(), true));
        EXPECT_FALSE(MainWindowShown());
        EXPECT_EQ(ReadBytes(sample.Settings()), c.settings);
        if (c.simulator && c.status == window::kDone) {
            EXPECT_EQ(wine.Started(), sample.Simulator());
        }
        if (c.status == window::kFailed) {
            // The cause behind the details button.
            EXPECT_FALSE(closer.boxes.back().details.isEmpty());
        }
    }
}
