#pragma once

#include <optional>
#include <string>

namespace platform {

// The id of a process running the simulator in the Wine prefix `prefix`, read from the
// process folders of `procRoot` (the system's /proc, or a stand-in in tests): a process
// one of whose command-line arguments names a file "fs9.exe" (the part after the last
// "/" or "\", in any letter case), and whose WINEPREFIX, or "<its HOME>/.wine" when it
// has none, is the same folder as `prefix` (compared after resolving symbolic links).
// Processes whose details cannot be read are skipped, as is this process when
// `procRoot` is "/proc".
std::optional<int> FindSimulatorInProc(const std::string& prefix, const std::string& procRoot);

}  // namespace platform
