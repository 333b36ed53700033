#pragma once

#include <optional>
#include <string>

#include "switcher/FailureCause.h"

namespace switcher {

enum class MessageKind {
    Error,       // error icon, OK
    Warning,     // warning icon, OK
    Question,    // question icon, Yes and No with No preselected
    Information  // information icon, OK
};

enum class Answer { Ok, Yes, No };

// A message box: text and title are Windows-1251 byte strings. Every box stays
// on top and has no owner window. `cause` is what exactly went wrong, where the box
// tells of a failure; the window words it as `details`, UTF-8, for the box to offer
// beside its text (empty when there is nothing to add).
struct Message {
    std::string text;
    std::string title;
    MessageKind kind = MessageKind::Error;
    std::optional<FailureCause> cause;
    std::string details;
};

// What the switching core needs of the main window. The window implements it;
// tests implement it to watch what the core asks for.
class WindowInterface {
  public:
    virtual ~WindowInterface() = default;

    // Shows a message box and returns when the user has closed it.
    virtual Answer ShowMessage(const Message& message) = 0;
    // Asks the application to end once the running handler has returned.
    virtual void RequestEnd() = 0;
    // Switches off "<", the further-set button and ">", in that order.
    virtual void SwitchOffFurtherSetRow() = 0;
    // Sets the text of the further-set button (Windows-1251 bytes).
    virtual void SetAnotherText(const std::string& text) = 0;
    // Moves the keyboard focus to the exit button.
    virtual void FocusQuitButton() = 0;
};

}  // namespace switcher
