#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gradientbutton/Color.h"

// What the mouse and the keyboard do to a gradient button, as sequences of inputs with the
// events each raises and the state it leaves, the same on every toolkit. Each toolkit's
// test drives them through a small driver (see InputDriver) on a real window of its own.
namespace button_inputs {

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

// The colours of the pressed button: a press that exchanges them shows them the other way.
inline constexpr gradientbutton::Color kBegin = 0x112233;
inline constexpr gradientbutton::Color kEnd = 0x445566;

inline const std::vector<Sequence>& Sequences() {
    static const std::vector<Sequence> sequences = {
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
    return sequences;
}

// A toolkit's window with the button (BeginColor kBegin, EndColor kEnd) and another button
// beside it, shown and active, and another top-level window. The driver logs the events of
// both buttons as the table spells them ("click", "other enter", "mousedown left double",
// "keydown Return", "keypress CR", ...), each followed by the button's state when it ran
// (see State).
class InputDriver {
  public:
    virtual ~InputDriver() = default;

    // Activates the window, gives the focus to the button or the other one, sets
    // SwapColors and what the click handler does besides being logged.
    virtual void Prepare(const Sequence& sequence) = 0;
    // Delivers an input as the toolkit delivers a real one, and what follows from it.
    virtual void Run(Step step) = 0;
    virtual bool Pressed() const = 0;
    virtual gradientbutton::Color BeginColor() const = 0;
    virtual gradientbutton::Color EndColor() const = 0;
    // "button", "other", "none" (no control of the window has it) or "?".
    virtual std::string Focus() const = 0;

    // "down" or "up", with ",swapped" while the colours are exchanged.
    std::string State() const {
        return std::string(Pressed() ? "down" : "up") + (Swapped() ? ",swapped" : "");
    }
    bool Swapped() const { return BeginColor() == kEnd && EndColor() == kBegin; }

    std::vector<std::string> log;
};

// Runs every sequence through the driver and checks each step.
inline void RunSequences(InputDriver& driver) {
    for (const Sequence& sequence : Sequences()) {
        SCOPED_TRACE(sequence.name);
        ASSERT_NO_FATAL_FAILURE(driver.Prepare(sequence));
        driver.log.clear();
        int stepNumber = 0;
        for (const Expect& expect : sequence.expects) {
            SCOPED_TRACE(::testing::Message() << "step " << ++stepNumber);
            ASSERT_NO_FATAL_FAILURE(driver.Run(expect.step));
            EXPECT_EQ(driver.log, expect.events);
            driver.log.clear();
            EXPECT_EQ(driver.Pressed(), expect.pressed);
            EXPECT_EQ(driver.Swapped(), expect.swapped);
            if (!expect.swapped) {
                EXPECT_EQ(driver.BeginColor(), kBegin);
            }
            EXPECT_EQ(driver.Focus(), expect.focus);
        }
        ASSERT_FALSE(driver.Pressed()) << "each sequence ends with the button up";
    }
}

}  // namespace button_inputs
