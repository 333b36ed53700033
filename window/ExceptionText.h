#pragma once

#include <string>

namespace window {

// The text of the box for an error that escaped a handler or the start: the exception's
// message (UTF-8), ending with a full stop.
std::string ExceptionText(const std::string& message);

}  // namespace window
