#pragma once

#include <string>
#include <string_view>

#include "switcher/FailureCause.h"

namespace window {

// Why a file of a switch failed, in the pilot's words: Windows-1251 bytes, as the
// window's other texts ("файл только для чтения").
std::string_view ReasonText(switcher::FailureKind kind);

// What a box that tells of a failure offers behind its details button, UTF-8: the file,
// the reason in the pilot's words, and the system's error for looking it up:
// "<file>: файл только для чтения (EACCES)" on Linux,
// "<file>: файл только для чтения (ERROR_ACCESS_DENIED, 5)" on Windows. Without a system
// error (a control set that is no text file) the brackets are left out. A command that
// failed comes first, on a line of its own: "Команда запуска: wine /fs9/fs9.exe"; when it
// ran and ended with a failure, how it ended stands in place of the file and the reason
// ("Она завершилась с кодом 1."), followed by the last lines it wrote.
std::string FailureDetails(const switcher::FailureCause& cause);

}  // namespace window
