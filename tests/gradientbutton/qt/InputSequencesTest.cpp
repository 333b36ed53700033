#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gradientbutton/InputSequences.h"
#include "gradientbutton/qt/ButtonTestSupport.h"

using namespace gradientbutton;
using namespace button_inputs;

namespace {

// The events of a button and of another button beside it, on a shown window: the driver of
// the input sequences on Qt.
class Pressing : public ::testing::Test, public InputDriver {
  protected:
    void SetUp() override {
        window.resize(300, 80);
        button = new GradientButtonWidget(&window);
        button->Button().SetBeginColor(kBegin);
        button->Button().SetEndColor(kEnd);
        other = new GradientButtonWidget(&window);
        other->move(0, 40);
        elsewhere.resize(40, 40);
        elsewhere.move(400, 0);
        ASSERT_NO_FATAL_FAILURE(ShowActive(window));

        button->Button().OnClick = [this] {
            Log("click");
            if (onClick == OnClickAlso::FocusOther) {
                other->setFocus();
            } else if (onClick == OnClickAlso::ActivateOtherWindow) {
                ActivateElsewhere();
            }
        };
        button->Button().OnEnter = [this] { Log("enter"); };
        button->Button().OnExit = [this] { Log("exit"); };
        other->Button().OnEnter = [this] { Log("other enter"); };
        other->Button().OnExit = [this] { Log("other exit"); };
        button->Button().OnMouseDown = [this](MouseButton b, Modifiers, bool dbl, Point) {
            Log("mousedown " + Name(b) + (dbl ? " double" : ""));
        };
        button->Button().OnMouseUp = [this](MouseButton b, Modifiers, bool, Point) {
            Log("mouseup " + Name(b));
        };
        button->Button().OnKeyDown = [this](int key, Modifiers) { Log("keydown " + Key(key)); };
        button->Button().OnKeyUp = [this](int key, Modifiers) { Log("keyup " + Key(key)); };
        button->Button().OnKeyPress = [this](char16_t c) {
            Log(std::string("keypress ") + (c == u'\r'   ? "CR"
                                            : c == u'\n' ? "LF"
                                                         : std::string(1, char(c))));
        };
    }

    static std::string Name(MouseButton b) {
        return b == MouseButton::Left ? "left" : b == MouseButton::Right ? "right" : "middle";
    }
    static std::string Key(int key) {
        return key == Qt::Key_Return ? "Return" : key == Qt::Key_Enter ? "Enter" : "Space";
    }

    // The button's state: down or up, and whether its colours are exchanged.
    std::string State() const {
        if (!button) {
            return "deleted";
        }
        return std::string(button->Button().Pressed() ? "down" : "up") +
               (Swapped() ? ",swapped" : "");
    }
    bool Pressed() const override { return button->Button().Pressed(); }
    Color BeginColor() const override { return button->Button().BeginColor(); }
    Color EndColor() const override { return button->Button().EndColor(); }
    void Log(const std::string& event) { log.push_back(event + " " + State()); }

    std::string Focus() const override {
        QWidget* focus = QApplication::focusWidget();
        return focus == button ? "button" : focus == other ? "other" : focus ? "?" : "none";
    }

    void ActivateElsewhere() {
        ASSERT_NO_FATAL_FAILURE(ShowActive(elsewhere));
        ASSERT_FALSE(window.isActiveWindow());
    }

    // Keys go where the keyboard focus is, as they do from a keyboard.
    static void Key(bool press, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text,
                    bool repeat) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::simulateEvent(target, press, key, modifiers, text, repeat);
    }

    void Prepare(const Sequence& sequence) override {
        ASSERT_NO_FATAL_FAILURE(ShowActive(window));
        (sequence.focusFirst == "button" ? button : other)->setFocus();
        button->Button().SetSwapColors(sequence.swapColors);
        onClick = sequence.onClick;
        Settle();
    }

    void Run(Step step) override {
        const QPoint inside(10, 10);
        switch (step) {
            case Step::LeftDown:
                QTest::mousePress(button, Qt::LeftButton, {}, inside);
                break;
            case Step::LeftUp:
                QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
                break;
            case Step::LeftUpOutside:  // the capture brings the release here
                QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-5, 40));
                break;
            case Step::LeftDoubleClick:
                QTest::mouseDClick(button, Qt::LeftButton, {}, inside);
                break;
            case Step::RightDown:
                QTest::mousePress(button, Qt::RightButton, {}, inside);
                break;
            case Step::RightUp:
                QTest::mouseRelease(button, Qt::RightButton, {}, inside);
                break;
            case Step::MiddleDown:
                QTest::mousePress(button, Qt::MiddleButton, {}, inside);
                break;
            case Step::MiddleUp:
                QTest::mouseRelease(button, Qt::MiddleButton, {}, inside);
                break;
            case Step::EnterDown:
                Key(true, Qt::Key_Return, {}, "\r", false);
                break;
            case Step::EnterRepeat:
                Key(true, Qt::Key_Return, {}, "\r", true);
                break;
            case Step::EnterRepeatUp:
                Key(false, Qt::Key_Return, {}, "\r", true);
                break;
            case Step::EnterUp:
                Key(false, Qt::Key_Return, {}, "\r", false);
                break;
            case Step::KeypadEnterDown:
                Key(true, Qt::Key_Enter, Qt::KeypadModifier, "\r", false);
                break;
            case Step::KeypadEnterUp:
                Key(false, Qt::Key_Enter, Qt::KeypadModifier, "\r", false);
                break;
            case Step::CtrlEnterDown:
                Key(true, Qt::Key_Return, Qt::ControlModifier, "\n", false);
                break;
            case Step::CtrlEnterUp:
                Key(false, Qt::Key_Return, Qt::ControlModifier, "\n", false);
                break;
            case Step::SpaceDown:
                Key(true, Qt::Key_Space, {}, " ", false);
                break;
            case Step::SpaceUp:
                Key(false, Qt::Key_Space, {}, " ", false);
                break;
            case Step::DeactivateWindow:
                ActivateElsewhere();
                break;
        }
        Settle();
    }

    QWidget window;
    QWidget elsewhere;
    GradientButtonWidget* button = nullptr;
    GradientButtonWidget* other = nullptr;
    OnClickAlso onClick = OnClickAlso::Nothing;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(Pressing, EventSequences) {
    RunSequences(*this);
}

TEST_F(Pressing, ADisabledButtonTakesNoInputAndLooksTheSame) {
    other->setFocus();
    Settle();
    const QImage enabled = Face(*button);
    button->setEnabled(false);
    Settle();
    log.clear();
    for (Step step : {Step::LeftDown, Step::LeftUp, Step::LeftDoubleClick, Step::RightDown}) {
        Run(step);
    }
    EXPECT_EQ(log, Events{});
    EXPECT_FALSE(button->Button().Pressed());
    EXPECT_EQ(Focus(), "other");
    EXPECT_EQ(Face(*button), enabled);
}

TEST_F(Pressing, DisablingDuringAPressReleasesWithoutAClick) {
    other->setFocus();
    Settle();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    log.clear();
    button->setEnabled(false);
    EXPECT_EQ(log, Events{"mouseup left up"});
    EXPECT_FALSE(button->Button().Pressed());
    EXPECT_EQ(button->Button().BeginColor(), kBegin);
}

TEST_F(Pressing, AClickHandlerMayDeleteTheButton) {
    GradientButtonWidget* const doomed = button;
    button->Button().OnClick = [this] { delete std::exchange(button, nullptr); };
    QTest::mousePress(doomed, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(doomed, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(button, nullptr);
}

TEST(Pressed, DrawsTheSunkenFrameTheReversedGradientAndTheTextOnePixelUpAndLeft) {
    QWidget window;
    auto* button = new GradientButtonWidget(&window);
    button->resize(300, 25);
    button->Button().SetButtonText("\xC2\xDB\xD5\xCE\xC4");  // "ВЫХОД"
    button->Button().SetTextStyle(TextStyle::Raised);
    button->Button().SetTextShadeType(ShadeStyle::Heavy);
    ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    window.setFocus();
    Settle();

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    Settle();
    const QImage face = Face(*button);
    // Inside the two rings the gradient runs from black to silver.
    EXPECT_EQ(Rgb(face.pixel(3, 2)), Rgb(Grey(19)));
    EXPECT_EQ(Rgb(face.pixel(3, 12)), Rgb(Grey(96)));
    EXPECT_EQ(Rgb(face.pixel(3, 22)), Rgb(Grey(173)));
    // Two sunken rings: shadow top and left, highlight bottom and right.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(Rgb(face.pixel(150, k)), Rgb(Grey(128))) << k;
        EXPECT_EQ(Rgb(face.pixel(k, 12)), Rgb(Grey(128))) << k;
        EXPECT_EQ(Rgb(face.pixel(150, 24 - k)), Rgb(Grey(255))) << k;
        EXPECT_EQ(Rgb(face.pixel(299 - k, 12)), Rgb(Grey(255))) << k;
        EXPECT_EQ(Rgb(face.pixel(299 - k, k)), Rgb(Grey(255))) << "top-right corner " << k;
        EXPECT_EQ(Rgb(face.pixel(k, 24 - k)), Rgb(Grey(255))) << "bottom-left corner " << k;
    }
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));

    // On a flat face the text copies move one pixel up and left.
    button->Button().SetBeginColor(0x404040);
    button->Button().SetEndColor(0x404040);
    button->Button().SetBorderDepth(0);
    window.setFocus();
    Settle();
    auto inner = [](const QImage& image) {
        return Ink(image.copy(1, 1, image.width() - 2, image.height() - 2), Grey(0x40));
    };
    const Pixels up = inner(Face(*button));
    ASSERT_FALSE(up.empty());
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    Settle();
    EXPECT_EQ(inner(Face(*button)), Shifted(up, -1, -1));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
}
