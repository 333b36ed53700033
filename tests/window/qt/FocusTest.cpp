/*
 * Checks keyboard focus on the real window's six gradient buttons. Focus starts on the first set
 * button after the window is shown active. Tab and Shift+Tab walk the buttons in a fixed ring, and
 * the Less, further-set and More row drops out of the ring when set 3 is missing. Each check reads
 * every button's font colour through ExpectFocusOn: the focused button has its own focus colour
 * and all the others are silver.
 */
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/qt/WindowFixture.h"

using gradientbutton::Color;
using gradientbutton::GradientButtonWidget;

namespace {

// Font colours compared with FontColor(): silver for each unfocused button, white for a focused
// set or arrow button, and pale yellow only for the focused exit button.
constexpr Color kSilver = 0xC0C0C0;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kPaleYellow = 0x80FFFF;

}  // namespace

class FocusTest : public WindowTest {
  protected:
    // Lists all six buttons for the colour check; this order is not the tab order.
    std::vector<GradientButtonWidget*> Buttons() const {
        return {mainWindow->ButtonOf(FormButton::Primary),
                mainWindow->ButtonOf(FormButton::Secondary),
                mainWindow->ButtonOf(FormButton::FurtherSet),
                mainWindow->ButtonOf(FormButton::Less),
                mainWindow->ButtonOf(FormButton::More),
                mainWindow->ButtonOf(FormButton::Quit)};
    }
    // The focused button has its focus colour, every other one silver.
    void ExpectFocusOn(GradientButtonWidget* focused) {
        SCOPED_TRACE("focus on " + focused->Name().toStdString());
        EXPECT_TRUE(focused->Button().Focused());
        for (GradientButtonWidget* button : Buttons()) {
            // For example, with focus on Quit, Quit must be pale yellow and the other five silver;
            // with focus on Less, Less is white.
            const Color expected =
                button != focused
                    ? kSilver
                    : (button == mainWindow->ButtonOf(FormButton::Quit) ? kPaleYellow : kWhite);
            EXPECT_EQ(button->Button().FontColor(), expected) << button->Name().toStdString();
        }
    }
};

// Six Tabs go round the whole ring from Primary back to Primary. Then Shift+Tab walks it
// backwards, so both directions and the wrap between Quit and Primary are covered.
TEST_F(FocusTest, StartsOnSetOneAndTabWalksTheButtonsBothWays) {
    Create({.simulator = true});
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    ExpectFocusOn(mainWindow->ButtonOf(FormButton::Primary));

    const std::vector<GradientButtonWidget*> order = {
        mainWindow->ButtonOf(FormButton::Secondary), mainWindow->ButtonOf(FormButton::FurtherSet),
        mainWindow->ButtonOf(FormButton::Less),      mainWindow->ButtonOf(FormButton::More),
        mainWindow->ButtonOf(FormButton::Quit),      mainWindow->ButtonOf(FormButton::Primary)};
    for (GradientButtonWidget* next : order) {
        // The key goes to whatever widget holds focus now, since each click moves it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Settle();
        ExpectFocusOn(next);
    }
    // Starting at rbegin()+1 skips Primary, where focus already is. From there Shift+Tab wraps to
    // Quit and walks down to Secondary.
    for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        Settle();
        ExpectFocusOn(*it);
    }
    // One more Shift+Tab from Secondary must land on Primary, closing the ring backwards.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    Settle();
    ExpectFocusOn(mainWindow->ButtonOf(FormButton::Primary));
}

// Without 3.cfg the Less, further-set and More buttons are off, so Tab goes Primary, Secondary,
// Quit and wraps to Primary.
TEST_F(FocusTest, TabPassesOverTheFurtherSetRowWhenItIsOff) {
    Create({.simulator = true, .set3 = false});
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    ExpectFocusOn(mainWindow->ButtonOf(FormButton::Primary));
    for (GradientButtonWidget* next :
         {mainWindow->ButtonOf(FormButton::Secondary), mainWindow->ButtonOf(FormButton::Quit),
          mainWindow->ButtonOf(FormButton::Primary)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Settle();
        ExpectFocusOn(next);
    }
}
