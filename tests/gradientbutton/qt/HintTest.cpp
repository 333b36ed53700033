// The button's Hint as Qt's tooltip, at Qt's request (the ToolTip event that Qt sends
// while the pointer rests on a widget).
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

#include <string>

#include "gradientbutton/qt/ButtonTestSupport.h"
#include "text/Windows1251.h"

using namespace gradientbutton;

namespace {

class HintOnQt : public ::testing::Test {
  protected:
    void SetUp() override {
        // No tooltip of an earlier test is still up: Qt lets one fade only after a while.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel")) {
                delete widget;
            }
        }
        window.resize(200, 60);
        button = new GradientButtonWidget(&window);
        button->move(10, 10);
        ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    }

    // What Qt sends when the pointer has rested at `at` on the button; whether it was taken.
    bool RestPointer(QPoint at) {
        QHelpEvent event(QEvent::ToolTip, at, button->mapToGlobal(at));
        QApplication::sendEvent(button, &event);
        return event.isAccepted();
    }

    QWidget window;
    GradientButtonWidget* button = nullptr;
};

const std::string kHint(text::Windows1251<"Правая кнопка мыши: сохранить «набор»">);

}  // namespace

TEST_F(HintOnQt, ThePointerRestingOnTheButtonShowsItsHint) {
    button->Button().SetHint(kHint);
    button->Button().SetShowHint(true);
    RestPointer(QPoint(5, 5));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Правая кнопка мыши: сохранить «набор»"));
    // A hint changed since shows as it is now.
    button->Button().SetHint(std::string(text::Windows1251<"Вернуть">));
    RestPointer(QPoint(6, 5));
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Вернуть"));
}

TEST_F(HintOnQt, NoTooltipWithoutShowHintOrWithoutAHint) {
    struct Case {
        const char* name;
        bool showHint;
        std::string hint;
    };
    const Case cases[] = {
        {"ShowHint false", false, kHint},
        {"empty hint", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->Button().SetShowHint(c.showHint);
        button->Button().SetHint(c.hint);
        button->setToolTip(QStringLiteral("the widget's own"));  // never the button's hint
        RestPointer(QPoint(5, 5));
        EXPECT_FALSE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QString());
    }
}
