#pragma once

#include <QString>

#include <string>

#include "switcher/Prompter.h"

namespace window {

// Shows a message of the program in a box of its own and returns when the user has
// closed it: the title and text decoded from Windows-1251, the icon and buttons of its
// kind ("OK", or "Да" and "Нет" with "Нет" preselected for a question), on top of every
// window and modal to the whole application, so that no second command can start while
// it is open. Closing a question with Esc or the window frame answers No. The message's
// details, where it has any, are offered behind the box's details button.
switcher::Answer ShowMessageBox(const switcher::Message& message);

// Shows an error that escaped a handler or the start: titled "Redazo", error icon, OK,
// and its ExceptionText. `message` is the exception's own text, UTF-8.
void ShowExceptionBox(const std::string& message);

}  // namespace window
