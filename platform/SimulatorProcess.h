#pragma once

#include <optional>
#include <string>

namespace platform {

// The simulator rewrites "fs9.cfg" when it closes, so a switch made while it runs would
// be undone. This finds a running simulator.

// The id of a process running the simulator, if any; never this process. On Linux: one
// in the Wine prefix `prefix`, found in /proc (see platform/posix/ProcSimulator.h). On
// Windows: one whose program file is named "fs9.exe" in any letter case, found in the
// system's list of processes; `prefix` has no meaning there.
std::optional<int> RunningSimulator(const std::string& prefix);

}  // namespace platform
