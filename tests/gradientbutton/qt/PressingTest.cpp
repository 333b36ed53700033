#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ButtonTestSupport.h"

using namespace gradientbutton;

namespace {

constexpr Color kBegin = 0x112233;
constexpr Color kEnd = 0x445566;

enum class Step {
    LeftDown,
    LeftUp,
    LeftUpOutside,
    LeftDoubleClick,  // the second press of a double click
    RightDown,
    RightUp,
    MiddleDown,
    MiddleUp,
    EnterDown,
    EnterRepeat,  // a repeated key-down of a held Enter
    EnterRepeatUp,
    EnterUp,
    KeypadEnterDown,
    KeypadEnterUp,
    CtrlEnterDown,  // Enter with a modifier whose character is a line feed
    CtrlEnterUp,
    SpaceDown,
    SpaceUp,
    DeactivateWindow,
};

// What the click handler does besides being recorded.
enum class OnClickAlso { Nothing, FocusOther, ActivateOtherWindow };

struct Expect {
    Step step;
    std::vector<std::string> events;  // each with the button's state when it ran
    bool pressed;
    bool swapped;
    std::string focus;  // "button", "other" or "none"
};

struct Sequence {
    const char* name;
    std::string focusFirst;  // "button" or "other"
    bool swapColors;
    OnClickAlso onClick;
    std::vector<Expect> expects;
};

// The events of a button and of another button beside it, on a shown window.
class Pressing : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(300, 80);
        button = new GradientButtonWidget(&window);
        button->SetBeginColor(kBegin);
        button->SetEndColor(kEnd);
        other = new GradientButtonWidget(&window);
        other->move(0, 40);
        elsewhere.resize(40, 40);
        elsewhere.move(400, 0);
        ASSERT_NO_FATAL_FAILURE(ShowActive(window));

        button->OnClick = [this] {
            Log("click");
            if (onClick == OnClickAlso::FocusOther) {
                other->setFocus();
            } else if (onClick == OnClickAlso::ActivateOtherWindow) {
                ActivateElsewhere();
            }
        };
        button->OnEnter = [this] { Log("enter"); };
        button->OnExit = [this] { Log("exit"); };
        other->OnEnter = [this] { Log("other enter"); };
        other->OnExit = [this] { Log("other exit"); };
        button->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, bool dbl, QPoint) {
            Log("mousedown " + Name(b) + (dbl ? " double" : ""));
        };
        button->OnMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers, bool, QPoint) {
            Log("mouseup " + Name(b));
        };
        button->OnKeyDown = [this](int key, Qt::KeyboardModifiers) { Log("keydown " + Key(key)); };
        button->OnKeyUp = [this](int key, Qt::KeyboardModifiers) { Log("keyup " + Key(key)); };
        button->OnKeyPress = [this](QChar c) {
            Log(std::string("keypress ") + (c == u'\r'   ? "CR"
                                            : c == u'\n' ? "LF"
                                                         : std::string(1, char(c.unicode()))));
        };
    }

    static std::string Name(Qt::MouseButton b) {
        return b == Qt::LeftButton ? "left" : b == Qt::RightButton ? "right" : "middle";
    }
    static std::string Key(int key) {
        return key == Qt::Key_Return ? "Return" : key == Qt::Key_Enter ? "Enter" : "Space";
    }

    // The button's state: down or up, and whether its colours are exchanged.
    std::string State() const {
        if (!button) {
            return "deleted";
        }
        return std::string(button->Pressed() ? "down" : "up") + (Swapped() ? ",swapped" : "");
    }
    bool Swapped() const { return button->BeginColor() == kEnd && button->EndColor() == kBegin; }
    void Log(const std::string& event) { log.push_back(event + " " + State()); }

    std::string Focus() const {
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

    void Run(Step step) {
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
    std::vector<std::string> log;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(Pressing, EventSequences) {
    const Sequence sequences[] = {
        {"left click",
         "other",
         true,
         OnClickAlso::Nothing,
         {
             {Step::LeftDown, {"mousedown left down,swapped"}, true, true, "other"},
             {Step::LeftUp,
              {"click down,swapped", "other exit down", "enter down", "mouseup left up"},
              false,
              false,
              "button"},
         }},
        {"left press, released outside: no click, still the focus",
         "other",
         true,
         OnClickAlso::Nothing,
         {
             {Step::LeftDown, {"mousedown left down,swapped"}, true, true, "other"},
             {Step::LeftUpOutside,
              {"other exit down", "enter down", "mouseup left up"},
              false,
              false,
              "button"},
         }},
        {"double click: one click, the second press presses",
         "button",
         true,
         OnClickAlso::Nothing,
         {
             {Step::LeftDown, {"mousedown left down,swapped"}, true, true, "button"},
             {Step::LeftUp, {"click down,swapped", "mouseup left up"}, false, false, "button"},
             {Step::LeftDoubleClick, {"mousedown left double down,swapped"}, true, true, "button"},
             {Step::LeftUp, {"mouseup left up"}, false, false, "button"},
         }},
        {"right and middle buttons: events only",
         "other",
         true,
         OnClickAlso::Nothing,
         {
             {Step::RightDown, {"mousedown right up"}, false, false, "other"},
             {Step::RightUp, {"mouseup right up"}, false, false, "other"},
             {Step::MiddleDown, {"mousedown middle up"}, false, false, "other"},
             {Step::MiddleUp, {"mouseup middle up"}, false, false, "other"},
         }},
        {"Enter",
         "button",
         true,
         OnClickAlso::Nothing,
         {
             {Step::EnterDown,
              {"keydown Return down,swapped", "click down,swapped", "keypress CR down,swapped"},
              true,
              true,
              "button"},
             {Step::EnterUp, {"keyup Return up"}, false, false, "button"},
         }},
        {"keypad Enter",
         "button",
         true,
         OnClickAlso::Nothing,
         {
             {Step::KeypadEnterDown,
              {"keydown Enter down,swapped", "click down,swapped", "keypress CR down,swapped"},
              true,
              true,
              "button"},
             {Step::KeypadEnterUp, {"keyup Enter up"}, false, false, "button"},
         }},
        {"Enter held: every repeat clicks, the colours stay exchanged once",
         "button",
         true,
         OnClickAlso::Nothing,
         {
             {Step::EnterDown,
              {"keydown Return down,swapped", "click down,swapped", "keypress CR down,swapped"},
              true,
              true,
              "button"},
             {Step::EnterRepeatUp, {}, true, true, "button"},
             {Step::EnterRepeat,
              {"keydown Return down,swapped", "click down,swapped", "keypress CR down,swapped"},
              true,
              true,
              "button"},
             {Step::EnterRepeat,
              {"keydown Return down,swapped", "click down,swapped", "keypress CR down,swapped"},
              true,
              true,
              "button"},
             {Step::EnterUp, {"keyup Return up"}, false, false, "button"},
         }},
        {"Enter with a modifier that gives a line feed: pressed, no click",
         "button",
         true,
         OnClickAlso::Nothing,
         {
             {Step::CtrlEnterDown,
              {"keydown Return down,swapped", "keypress LF down,swapped"},
              true,
              true,
              "button"},
             {Step::CtrlEnterUp, {"keyup Return up"}, false, false, "button"},
         }},
        {"space: no press, no click",
         "button",
         true,
         OnClickAlso::Nothing,
         {
             {Step::SpaceDown, {"keydown Space up", "keypress   up"}, false, false, "button"},
             {Step::SpaceUp, {"keyup Space up"}, false, false, "button"},
         }},
        {"releases without their press change nothing",
         "button",
         true,
         OnClickAlso::Nothing,
         {
             {Step::LeftUp, {"mouseup left up"}, false, false, "button"},
             {Step::EnterUp, {"keyup Return up"}, false, false, "button"},
         }},
        {"SwapColors off: only the pressed look",
         "other",
         false,
         OnClickAlso::Nothing,
         {
             {Step::LeftDown, {"mousedown left down"}, true, false, "other"},
             {Step::LeftUp,
              {"click down", "other exit down", "enter down", "mouseup left up"},
              false,
              false,
              "button"},
             {Step::EnterDown,
              {"keydown Return down", "click down", "keypress CR down"},
              true,
              false,
              "button"},
             {Step::EnterUp, {"keyup Return up"}, false, false, "button"},
         }},
        {"click handler moves the focus, mouse: the release takes it back",
         "button",
         true,
         OnClickAlso::FocusOther,
         {
             {Step::LeftDown, {"mousedown left down,swapped"}, true, true, "button"},
             {Step::LeftUp,
              {"click down,swapped", "exit down,swapped", "other enter down,swapped",
               "other exit down", "enter down", "mouseup left up"},
              false,
              false,
              "button"},
         }},
        {"click handler moves the focus, Enter: the button comes up, the focus stays",
         "button",
         true,
         OnClickAlso::FocusOther,
         {
             {Step::EnterDown,
              {"keydown Return down,swapped", "click down,swapped", "exit down,swapped",
               "other enter up", "keypress CR up"},
              false,
              false,
              "other"},
             {Step::EnterUp, {}, false, false, "other"},  // reaches the other button
         }},
        {"click handler opens another window, Enter: the button comes up at once",
         "button",
         true,
         OnClickAlso::ActivateOtherWindow,
         {
             {Step::EnterDown,
              {"keydown Return down,swapped", "click down,swapped", "keypress CR up"},
              false,
              false,
              "none"},
         }},
        {"the window loses the activation during a press: released outside",
         "button",
         true,
         OnClickAlso::Nothing,
         {
             {Step::LeftDown, {"mousedown left down,swapped"}, true, true, "button"},
             {Step::DeactivateWindow, {"mouseup left up"}, false, false, "none"},
             {Step::LeftUp, {"mouseup left up"}, false, false, "none"},
         }},
    };

    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        ASSERT_NO_FATAL_FAILURE(ShowActive(window));
        (sequence.focusFirst == "button" ? button : other)->setFocus();
        button->SetSwapColors(sequence.swapColors);
        onClick = sequence.onClick;
        Settle();
        log.clear();
        int stepNumber = 0;
        for (const Expect& expect : sequence.expects) {
            SCOPED_TRACE(::testing::Message() << "step " << ++stepNumber);
            ASSERT_NO_FATAL_FAILURE(Run(expect.step));
            EXPECT_EQ(log, expect.events);
            log.clear();
            EXPECT_EQ(button->Pressed(), expect.pressed);
            EXPECT_EQ(Swapped(), expect.swapped);
            if (!expect.swapped) {
                EXPECT_EQ(button->BeginColor(), kBegin);
            }
            EXPECT_EQ(Focus(), expect.focus);
        }
        ASSERT_FALSE(button->Pressed()) << "each sequence ends with the button up";
    }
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
    EXPECT_FALSE(button->Pressed());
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
    EXPECT_FALSE(button->Pressed());
    EXPECT_EQ(button->BeginColor(), kBegin);
}

TEST_F(Pressing, AClickHandlerMayDeleteTheButton) {
    GradientButtonWidget* const doomed = button;
    button->OnClick = [this] { delete std::exchange(button, nullptr); };
    QTest::mousePress(doomed, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(doomed, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(button, nullptr);
}

TEST(Pressed, DrawsTheSunkenFrameTheReversedGradientAndTheTextOnePixelUpAndLeft) {
    QWidget window;
    auto* button = new GradientButtonWidget(&window);
    button->resize(300, 25);
    button->SetButtonText("\xC2\xDB\xD5\xCE\xC4");  // "ВЫХОД"
    button->SetTextStyle(TextStyle::Raised);
    button->SetTextShadeType(ShadeStyle::Heavy);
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
    button->SetBeginColor(0x404040);
    button->SetEndColor(0x404040);
    button->SetBorderDepth(0);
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
