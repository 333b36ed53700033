#pragma once

#include "switcher/Prompter.h"
#include "window/MainFormLayout.h"

namespace gradientbutton {
class GradientButton;
}

namespace window {

// What the main form (MainForm) needs of the toolkit's window that shows it.
class FormView {
  public:
    virtual ~FormView() = default;

    // The button, to read and write its properties.
    virtual gradientbutton::GradientButton& Button(FormButton button) = 0;
    // Switches a button off: it takes no input any more, and Tab passes over it.
    virtual void SwitchOff(FormButton button) = 0;
    // Switches a button that was switched off on again.
    virtual void SwitchOn(FormButton button) = 0;
    // Moves the keyboard focus to a button.
    virtual void Focus(FormButton button) = 0;
    // Takes the window off the screen (a switch has started the simulator and watches its
    // start); the program ends soon after, a box about a failed start first.
    virtual void Hide() = 0;
    // Shows a message box (see switcher::Message) and returns when the user has closed
    // it.
    virtual switcher::Answer ShowMessage(const switcher::Message& message) = 0;
};

}  // namespace window
