#pragma once

#include <string>

namespace platform {

// The real, absolute path of the running program file (from /proc/self/exe),
// with "/" as separator and no symbolic links in it; there is no limit on its
// length. Empty when it cannot be read.
std::string ProgramFilePath();

}  // namespace platform
