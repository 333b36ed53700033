#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowFixture.h"

using gradientbutton::TColor;
using gradientbutton::TGradientButton;

namespace {

constexpr TColor kSilver = 0xC0C0C0;
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kPaleYellow = 0x80FFFF;

}  // namespace

class FocusTest : public WindowTest {
  protected:
    std::vector<TGradientButton*> Buttons() const {
        return {f_main->b_primary, f_main->b_secondary, f_main->b_another,
                f_main->b_less,    f_main->b_more,      f_main->b_quit};
    }
    // The focused button has its focus colour, every other one silver.
    void ExpectFocusOn(TGradientButton* focused) {
        SCOPED_TRACE("focus on " + focused->Name().toStdString());
        EXPECT_TRUE(focused->Focused());
        for (TGradientButton* button : Buttons()) {
            const TColor expected =
                button != focused ? kSilver : (button == f_main->b_quit ? kPaleYellow : kWhite);
            EXPECT_EQ(button->FontColor(), expected) << button->Name().toStdString();
        }
    }
};

TEST_F(FocusTest, StartsOnSetOneAndTabWalksTheButtonsBothWays) {
    Create({.simulator = true});
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    ExpectFocusOn(f_main->b_primary);

    const std::vector<TGradientButton*> order = {f_main->b_secondary, f_main->b_another,
                                                 f_main->b_less,      f_main->b_more,
                                                 f_main->b_quit,      f_main->b_primary};
    for (TGradientButton* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Settle();
        ExpectFocusOn(next);
    }
    for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        Settle();
        ExpectFocusOn(*it);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    Settle();
    ExpectFocusOn(f_main->b_primary);
}

TEST_F(FocusTest, TabPassesOverTheFurtherSetRowWhenItIsOff) {
    Create({.simulator = true, .set3 = false});
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    ExpectFocusOn(f_main->b_primary);
    for (TGradientButton* next : {f_main->b_secondary, f_main->b_quit, f_main->b_primary}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Settle();
        ExpectFocusOn(next);
    }
}
