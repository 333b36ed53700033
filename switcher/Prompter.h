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

// A message: text and title are Windows-1251 byte strings. Every box stays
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

// Shows the switching core's messages to the user and returns the answers: the window's
// message boxes, the command line's report. The core asks through it in the middle of its
// work (whether to go on without a backup) and for the boxes of the start-up checks and
// the switch commands; what the program does afterwards is left to the caller, which the
// core tells by its results (StartupResult, SwitchResult).
class Prompter {
  public:
    virtual ~Prompter() = default;

    // Shows a message and returns when the user has answered it.
    virtual Answer ShowMessage(const Message& message) = 0;
};

}  // namespace switcher
