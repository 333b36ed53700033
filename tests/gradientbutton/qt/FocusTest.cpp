#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gradientbutton/qt/ButtonTestSupport.h"

using namespace gradientbutton;

namespace {

// A window with two buttons whose focus events and paints are recorded.
class TwoButtons : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(300, 80);
        first = new GradientButtonWidget(&window);
        second = new GradientButtonWidget(&window);
        second->move(0, 40);
        Record(first, "first");
        Record(second, "second");
        firstPaints = std::make_unique<PaintCounter>(first);
        secondPaints = std::make_unique<PaintCounter>(second);
    }

    void Record(GradientButtonWidget* button, const std::string& name) {
        button->Button().OnEnter = [this, name] { log.push_back(name + " enter"); };
        button->Button().OnExit = [this, name] { log.push_back(name + " exit"); };
    }

    // The events and paints since the last call.
    std::vector<std::string> Take() {
        Settle();
        std::vector<std::string> taken = std::move(log);
        log.clear();
        for (int i = 0; i < firstPaints->paints; ++i) {
            taken.push_back("first paint");
        }
        for (int i = 0; i < secondPaints->paints; ++i) {
            taken.push_back("second paint");
        }
        firstPaints->paints = secondPaints->paints = 0;
        return taken;
    }

    void ActivateOtherWindow() {
        other.resize(50, 50);
        other.move(400, 0);
        ASSERT_NO_FATAL_FAILURE(ShowActive(other));
        ASSERT_FALSE(window.isActiveWindow());
    }

    QWidget window;
    QWidget other;
    GradientButtonWidget* first = nullptr;
    GradientButtonWidget* second = nullptr;
    std::unique_ptr<PaintCounter> firstPaints, secondPaints;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(TwoButtons, TheFirstButtonInTabOrderIsEnteredWhenTheWindowFirstBecomesActive) {
    ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    EXPECT_TRUE(first->Button().Focused());
    EXPECT_EQ(Take(), (Log{"first enter", "first paint", "second paint"}));
}

TEST_F(TwoButtons, FocusMovingBetweenButtonsExitsEntersAndRepaintsEachOnce) {
    ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    Take();
    second->setFocus();
    EXPECT_EQ(Take(), (Log{"first exit", "second enter", "first paint", "second paint"}));
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(first->Button().Focused());
    EXPECT_EQ(Take(), (Log{"second exit", "first enter", "first paint", "second paint"}));
}

TEST_F(TwoButtons, TheWindowLosingAndRegainingTheActivationOnlyRepaints) {
    ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    Take();
    ASSERT_NO_FATAL_FAILURE(ActivateOtherWindow());
    EXPECT_FALSE(first->Button().Focused());
    EXPECT_EQ(Take(), (Log{"first paint"}));
    ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    EXPECT_TRUE(first->Button().Focused());
    EXPECT_EQ(Take(), (Log{"first paint"}));
}

TEST_F(TwoButtons, FocusGivenWhileTheWindowIsInactiveMovesAtTheActivation) {
    ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    ASSERT_NO_FATAL_FAILURE(ActivateOtherWindow());
    Take();
    second->setFocus();  // as a handler does after its message box has closed
    ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    EXPECT_TRUE(second->Button().Focused());
    EXPECT_EQ(Take(), (Log{"first exit", "second enter", "second paint"}));
}
