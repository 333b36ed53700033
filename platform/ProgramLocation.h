#pragma once

#include <string>

namespace platform {

// The real, absolute path of the running program file (from /proc/self/exe),
// with "/" as separator. Empty when it cannot be read.
std::string ProgramFilePath();

}  // namespace platform
