#pragma once

#include <string>

#include "platform/Status.h"

namespace platform {

// Starts the simulator's program `program` and returns without waiting for it. On Linux
// through Wine, in the Wine prefix `prefix`. On Windows through the shell, as a double
// click does, in this program's current folder (`prefix` is not used); the shell puts
// the value of an environment variable named between two "%" into the path. Fails when
// it cannot be started.
Status StartSimulator(const std::string& prefix, const std::string& program);

}  // namespace platform
