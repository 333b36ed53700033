/*
 * Checks the row of "<", the further-set button and ">" on the main window: stepping between
 * further sets, the caption the button then carries, the beeps counted, a window whose row is off
 * from the start, a switch made from the further-set button, and an exception thrown during a
 * step. SelectorTest extends WindowTest, which supplies tree, log, closer, Settle and ShowActive.
 * CreateWith lays out the sets and builds the window with a CountingBeeper that the test keeps.
 * Click then drives the arrows by mouse. Each test builds the window, waits until it is shown and
 * active, and only then clicks. It reads the outcome from the button's Tag and text, the beep
 * count and the log.
 */
#include <QStringEncoder>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "switcher/Messages.h"
#include "window/CountingBeeper.h"
#include "window/SelectorSteps.h"
#include "window/qt/WindowFixture.h"

namespace {

// The caption that names a further set as `shown`, in Windows-1251 bytes.
std::string Caption(const char* shown) {
    // The caption is encoded to Windows-1251 so it compares byte for byte with ButtonText, which
    // holds Windows-1251 text rather than UTF-8.
    QStringEncoder encoder("windows-1251");
    const QByteArray bytes =
        encoder.encode(QString::fromStdString(selector_steps::CaptionNaming(shown)));
    return bytes.toStdString();
}

}  // namespace

// The fixture keeps one beeper across every window it builds, so the count stays readable after a
// window is reset.
class SelectorTest : public WindowTest {
  protected:
    // A window whose program folder holds sets 1 and 2 and the further sets `further`.
    void CreateWith(const SampleTree& sample, const std::set<int>& further) {
        // The files are laid out before the window is constructed, so the new window sees them.
        // Assigning to mainWindow destroys any window built earlier.
        selector_steps::LayOutFurtherSets(sample, further);
        // endApplication only appends "end" to log, so a test can see that an ending was asked for
        // without the process quitting.
        mainWindow = std::make_unique<window::MainWindow>(
            sample.Environment(),
            window::MainWindow::Services{.endApplication = [this] { log.push_back("end"); },
                                         .beeper = beeper});
    }
    // Clicks "<" for each '<' and ">" for each '>' in `keys`.
    void Click(const std::string& keys) {
        // Each character is one full press and release on an arrow. Any character other than '<'
        // counts as '>'.
        for (char key : keys) {
            QTest::mouseClick(key == '<' ? mainWindow->ButtonOf(FormButton::Less)
                                         : mainWindow->ButtonOf(FormButton::More),
                              Qt::LeftButton);
        }
        // Settle runs once after all the clicks, so the state checked is the state after the last
        // step's events.
        Settle();
    }

    // The beeper is shared with each window CreateWith builds. Its count is only reset by the
    // tests themselves.
    std::shared_ptr<CountingBeeper> beeper = std::make_shared<CountingBeeper>();
};

// Every case from selector_steps::Cases runs on a fresh SampleTree and window, so no step state
// carries over from one case to the next.
TEST_F(SelectorTest, StepsOnlyOntoExistingSetsWithinThreeToTen) {
    for (const selector_steps::Case& c : selector_steps::Cases()) {
        SCOPED_TRACE(c.name);
        SampleTree sample;
        // The beeper outlives each window, so its count is zeroed before every case.
        beeper->beeps = 0;
        CreateWith(sample, c.further);
        ASSERT_NO_FATAL_FAILURE(ShowActive());

        Click(c.keys);

        // Tag holds the number of the chosen further set, and ButtonText must then be the caption
        // naming c.shown.
        EXPECT_EQ(mainWindow->ButtonOf(FormButton::FurtherSet)->Button().Tag(), c.number);
        EXPECT_EQ(mainWindow->ButtonOf(FormButton::FurtherSet)->Button().ButtonText(),
                  Caption(c.shown));
        EXPECT_EQ(beeper->beeps, c.beeps);
        EXPECT_TRUE(log.empty());  // no box, no end
        // The window is destroyed here, before this iteration's sample goes out of scope, so the
        // window never outlives the folder it reads.
        mainWindow.reset();
    }
}

// Sets 3 and 4 exist, so one '>' moves the number from 3 to 4. Focus, font colours, the settings
// bytes and the absent backup show that nothing else moved.
TEST_F(SelectorTest, AStepChangesOnlyTheNumberAndItsCaption) {
    CreateWith(tree, {3, 4});
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    // This snapshot of the settings file is compared byte for byte after the step.
    const std::string settings = ReadBytes(tree.Settings());

    Click(">");

    EXPECT_EQ(mainWindow->ButtonOf(FormButton::FurtherSet)->Button().Tag(), 4);
    // The click's own release leaves the focus on ">"; nothing else changes.
    EXPECT_TRUE(mainWindow->ButtonOf(FormButton::More)->Button().Focused());
    // The focused ">" shows 0xFFFFFF, the value SwitchTest names kWhite. An unfocused button keeps
    // 0xC0C0C0, which SwitchTest names kSilver.
    EXPECT_EQ(mainWindow->ButtonOf(FormButton::More)->Button().FontColor(), 0xFFFFFFu);
    EXPECT_EQ(mainWindow->ButtonOf(FormButton::Primary)->Button().FontColor(), 0xC0C0C0u);
    EXPECT_EQ(ReadBytes(tree.Settings()), settings);
    // No backup file means the step started no switch.
    EXPECT_FALSE(std::filesystem::exists(tree.Backup()));
}

// Sets 4 to 10 exist but set 3 does not, so the whole row is disabled from the start. Clicks on
// the disabled buttons leave the tag at 3 and the caption empty, and they beep nothing.
TEST_F(SelectorTest, StaysOffForTheWholeRunWhenSetThreeWasMissingAtStart) {
    CreateWith(tree, {4, 5, 6, 7, 8, 9, 10});
    ASSERT_NO_FATAL_FAILURE(ShowActive());

    Click("><>>");
    QTest::mouseClick(mainWindow->ButtonOf(FormButton::FurtherSet), Qt::LeftButton);
    Settle();

    EXPECT_FALSE(mainWindow->ButtonOf(FormButton::Less)->isEnabled());
    EXPECT_FALSE(mainWindow->ButtonOf(FormButton::FurtherSet)->isEnabled());
    EXPECT_FALSE(mainWindow->ButtonOf(FormButton::More)->isEnabled());
    // The tag keeps its starting value of 3 even though the row is off.
    EXPECT_EQ(mainWindow->ButtonOf(FormButton::FurtherSet)->Button().Tag(), 3);
    EXPECT_EQ(mainWindow->ButtonOf(FormButton::FurtherSet)->Button().ButtonText(), "");
    EXPECT_EQ(beeper->beeps, 0);
    EXPECT_TRUE(log.empty());
    // The existing comment holds because a switch would have left a backup file.
    EXPECT_FALSE(std::filesystem::exists(tree.Backup()));  // no switch happened
}

// Starting from 3, the two '>' clicks reach 5. A click on the further-set button then switches to
// set 5.
TEST_F(SelectorTest, TheFurtherSetButtonAppliesTheChosenSet) {
    CreateWith(tree, {3, 4, 5});
    std::filesystem::remove(tree.Simulator());  // the switch reports instead of starting
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    // Entries from showing the window are dropped, so only the switch's box is counted.
    log.clear();
    closer.boxes.clear();

    Click(">>");
    QTest::mouseClick(mainWindow->ButtonOf(FormButton::FurtherSet), Qt::LeftButton);
    Settle();

    // The single box is the ready message for set 5. The settings file now contains the "A=SET_5"
    // line with a CRLF ending.
    EXPECT_EQ(log, std::vector<std::string>{BoxOf(switcher::ReadyMessage(5))});
    ASSERT_EQ(closer.boxes.size(), 1u);
    EXPECT_EQ(closer.boxes[0].text, text::DecodeWindows1251(switcher::ReadyMessage(5).text));
    EXPECT_NE(ReadBytes(tree.Settings()).find("A=SET_5\r\n"), std::string::npos);
    EXPECT_EQ(mainWindow->ButtonOf(FormButton::FurtherSet)->Button().Tag(),
              5);  // a switch does not change the number
}

// Only set 3 exists, so '>' has no set to reach and calls Beep. That Beep throws std::bad_alloc.
// The exception must end up in one critical box, while the window stays visible and keeps its
// number.
TEST_F(SelectorTest, AnErrorInAStepIsShownAndTheWindowGoesOn) {
    class FailingBeeper : public window::Beeper {
      public:
        void Beep(int, int) override { throw std::bad_alloc(); }
    };
    CreateWith(tree, {3});
    // This replaces the window CreateWith built. The laid-out files stay, but the throwing beeper
    // is used instead of the counting one.
    mainWindow = std::make_unique<window::MainWindow>(
        tree.Environment(),
        window::MainWindow::Services{.endApplication = [this] { log.push_back("end"); },
                                     .beeper = std::make_shared<FailingBeeper>()});
    ASSERT_NO_FATAL_FAILURE(ShowActive());

    Click(">");

    // Box entries appear in log as "box" followed by the box's title. Here that title is Redazo.
    EXPECT_EQ(log, std::vector<std::string>{"box Redazo"});
    ASSERT_EQ(closer.boxes.size(), 1u);
    EXPECT_EQ(closer.boxes[0].text, "std::bad_alloc.");
    EXPECT_EQ(closer.boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_EQ(mainWindow->ButtonOf(FormButton::FurtherSet)->Button().Tag(), 3);
    // A further click on the same window must add nothing to the log.
    Click("<");  // the window still answers
    EXPECT_EQ(log.size(), 1u);
}
