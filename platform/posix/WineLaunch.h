#pragma once

#include <string>

#include "platform/Status.h"

namespace platform {

// Starts the Windows program at the Unix path `program` through the `wine`
// found on PATH, with WINEPREFIX set to `prefix`, in this program's current
// folder, with standard input and output on /dev/null, detached so that it
// outlives us and leaves no zombie. No shell is involved: the path reaches
// Wine as it is. Fails when there is no `wine` on PATH or it cannot be run.
Status StartThroughWine(const std::string& prefix, const std::string& program);

}  // namespace platform
