#pragma once

#include <windows.h>

#include <string>

#include "switcher/Prompter.h"

namespace window {

// Shows a message of the program and returns when the user has closed it: title and text
// decoded from Windows-1251, the icon and buttons of its kind (OK, or Yes and No with No
// preselected for a question), on top of every window and modal to the whole program
// (MB_TASKMODAL), so that no second command can start while it is open. Closing a
// question otherwise than with Yes answers No.
//
// A message with details (the file and the system's reason) shows as a task dialog owned
// by `owner`, the details behind its expander; where the system has no task dialogs, as
// a plain box with the details below the text.
switcher::Answer ShowMessageBox(HWND owner, const switcher::Message& message);

// Shows an error that escaped a handler or the start: titled "Redazo", error icon, OK,
// and its ExceptionText. `message` is the exception's own text, UTF-8.
void ShowExceptionBox(const std::string& message);

}  // namespace window
