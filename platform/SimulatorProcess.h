#pragma once

#include <optional>
#include <string>

namespace platform {

// The simulator rewrites "fs9.cfg" when it closes, so a switch made while it
// runs would be undone. These find a running simulator in a Wine prefix.

// The id of a process running the simulator in the Wine prefix `prefix`, if any:
// a process one of whose command-line arguments names a file "fs9.exe" (the part
// after the last "/" or "\", in any letter case), and whose WINEPREFIX, or
// "<its HOME>/.wine" when it has none, is the same folder as `prefix` (compared
// after resolving symbolic links). Processes whose details cannot be read are
// skipped, as is this process. `procRoot` lets tests stand in for /proc.
std::optional<int> RunningSimulator(const std::string& prefix,
                                    const std::string& procRoot = "/proc");

// True when RunningSimulator finds one.
bool SimulatorRunning(const std::string& prefix);

}  // namespace platform
