#pragma once

#include <string>

#include "platform/Status.h"

namespace platform {

// Starts the simulator's program `program` and returns without waiting for it. On Linux
// through Wine, in the Wine prefix `prefix`; on Windows through the shell (`prefix` is
// not used). Fails when it cannot be started.
Status StartSimulator(const std::string& prefix, const std::string& program);

}  // namespace platform
