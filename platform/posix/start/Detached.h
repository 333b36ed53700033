#pragma once

#include <string>
#include <vector>

#include "platform/Status.h"

namespace platform {

// Runs `command` (the path of a program, then its arguments) in this program's current
// folder, with standard input and output on /dev/null, detached so that it outlives us and
// leaves no zombie, and returns without waiting for it. Its environment is ours, with
// WINEPREFIX set to `winePrefix` when that is not empty. No shell is involved: each word
// reaches the program as it is. Fails when the program cannot be run (missing, not a
// program, refused): the failed exec's error is known before this returns.
Status StartDetached(const std::vector<std::string>& command, const std::string& winePrefix);

}  // namespace platform
