#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "switcher/Prompter.h"

namespace window {

struct TaskDialogTexts {
    std::wstring title;
    std::wstring text;
    std::wstring details;  // behind the dialog's expander
    switcher::MessageKind kind = switcher::MessageKind::Error;
};

// Shows a task dialog owned by `owner` (an owner-less one would sit below the
// always-on-top window): the kind's icon, OK, or "Да" (Yes) and "Нет" (No) with No as
// the default for a question. Nothing when the system's common controls have no task
// dialog (before version 6): the caller then shows a plain box.
std::optional<switcher::Answer> ShowTaskDialog(HWND owner, const TaskDialogTexts& texts);

}  // namespace window
