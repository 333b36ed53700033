#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "switcher/Messages.h"
#include "switcher/posix/UserReg.h"
#include "window/WindowTexts.h"
#include "window/qt/Application.h"
#include "window/qt/WindowFixture.h"

using switcher::Message;
using text::DecodeWindows1251;

namespace {

// A box the start shows: its message and the icon it has.
struct ExpectedBox {
    Message message;
    QMessageBox::Icon icon;
};

// The boxes seen are the ones expected, each with its title, text, icon and one OK
// button, modal to the application and on top.
void ExpectBoxes(const std::vector<BoxCloser::Box>& seen,
                 const std::vector<ExpectedBox>& expected) {
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE("box " + std::to_string(i));
        EXPECT_EQ(seen[i].title, DecodeWindows1251(expected[i].message.title));
        EXPECT_EQ(seen[i].text, DecodeWindows1251(expected[i].message.text));
        EXPECT_EQ(seen[i].icon, expected[i].icon);
        EXPECT_EQ(seen[i].buttons, QStringList{"OK"});
        EXPECT_EQ(seen[i].modality, Qt::ApplicationModal);
        EXPECT_TRUE(seen[i].onTop);
    }
}

// Stops a wrongly entered event loop after a long while, so that a fault fails the test
// instead of hanging it.
class LoopGuard {
  public:
    LoopGuard() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            fired = true;
            QApplication::exit(1);
        });
        timer_.start(60000);
    }
    bool fired = false;

  private:
    QTimer timer_;
};

}  // namespace

TEST(Startup, ChecksShowTheirBoxesInOrderAndEndWhereAFileIsMissing) {
    using namespace switcher;
    struct Case {
        const char* name;
        Files files;
        const char* appData;  // right-hand side in user.reg; nullptr: the sample's folder
        std::vector<ExpectedBox> boxes;
        bool ends;
        bool rowOff;
    };
    const ExpectedBox registryError{RegistryErrorMessage(), QMessageBox::Critical};
    const ExpectedBox settingsMissing{SettingsMissingMessage(), QMessageBox::Critical};
    const ExpectedBox simulatorMissing{SimulatorMissingMessage(), QMessageBox::Warning};
    const ExpectedBox primarySetMissing{PrimarySetMissingMessage(), QMessageBox::Critical};
    const ExpectedBox secondarySetMissing{SecondarySetMissingMessage(), QMessageBox::Critical};
    const Case cases[] = {
        {"everything there", {.simulator = true}, nullptr, {}, false, false},
        {"no fs9.exe", {}, nullptr, {simulatorMissing}, false, false},
        {"AppData a number, no fs9.exe",
         {},
         "dword:00000001",
         {registryError, simulatorMissing, settingsMissing},
         true,
         false},
        {"AppData missing", {.simulator = true}, "", {settingsMissing}, true, false},
        {"no fs9.exe, no fs9.cfg",
         {.settings = false},
         nullptr,
         {simulatorMissing, settingsMissing},
         true,
         false},
        {"no fs9.cfg, no 1.cfg",
         {.simulator = true, .settings = false, .set1 = false},
         nullptr,
         {settingsMissing},
         true,
         false},
        {"no 1.cfg", {.simulator = true, .set1 = false}, nullptr, {primarySetMissing}, true, false},
        {"no 2.cfg",
         {.simulator = true, .set2 = false},
         nullptr,
         {secondarySetMissing},
         true,
         false},
        {"no 3.cfg", {.simulator = true, .set3 = false}, nullptr, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleTree sample;
        LayOut(sample, c.files);
        if (c.appData) {
            WriteUserReg(sample.Prefix(), c.appData);
        }
        BoxCloser boxes;
        window::MainWindow form(sample.Environment(), {.endApplication = [] {}});
        form.show();
        Settle();

        ExpectBoxes(boxes.boxes, c.boxes);
        EXPECT_EQ(form.EndRequested(), c.ends);
        EXPECT_EQ(form.ButtonOf(FormButton::Less)->isEnabled(), !c.rowOff);
        EXPECT_EQ(form.ButtonOf(FormButton::FurtherSet)->isEnabled(), !c.rowOff);
        EXPECT_EQ(form.ButtonOf(FormButton::More)->isEnabled(), !c.rowOff);
        EXPECT_EQ(form.ButtonOf(FormButton::FurtherSet)->Button().ButtonText(),
                  c.rowOff ? std::string() : std::string(window::kFurtherSetText));
        EXPECT_EQ(form.ButtonOf(FormButton::FurtherSet)->Button().Tag(), 3);
    }
}

TEST_F(WindowTest, AnEndAskedForAtTheStartLetsEveryStartBoxShowAndSkipsTheEventLoop) {
    // The registry value cannot be read (0x001), the simulator is missing (0x003), so
    // the settings file is not found (0x002): three boxes, each waiting for its answer,
    // then the program ends without entering its event loop.
    LayOut(tree, {});
    tree.SetAppDataNumber(1);
    LoopGuard guard;

    const int code = window::RunApplication(tree.Environment());

    EXPECT_EQ(code, 0);
    EXPECT_FALSE(guard.fired);
    EXPECT_EQ(log, (std::vector<std::string>{BoxOf(switcher::RegistryErrorMessage()),
                                             BoxOf(switcher::SimulatorMissingMessage()),
                                             BoxOf(switcher::SettingsMissingMessage())}));
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        EXPECT_EQ(qobject_cast<window::MainWindow*>(widget), nullptr)
            << "the window outlived the run";
    }
}
