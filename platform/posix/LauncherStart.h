#pragma once

#include <string>
#include <vector>

#include "platform/SimulatorLaunch.h"
#include "platform/posix/WineStart.h"

namespace platform {

// How the simulator's program `program` is started in the Wine prefix `prefix` on Linux,
// with the environment's `variables` (see PlanSimulatorStart): WINE, else Lutris, Bottles
// or PlayOnLinux as the first of them whose records own the prefix, else PATH. Steam's
// prefixes are not recognised: there the pilot sets WINE to Proton's `wine`.
SimulatorStart PlanSimulatorStart(const std::string& prefix, const std::string& program,
                                  const StartVariables& variables);

// The Wine prefixes the launchers made, where a simulator may be installed: Lutris's
// games', Bottles' bottles and PlayOnLinux's prefixes, in that order, each once; only
// those that are folders.
std::vector<std::string> LauncherPrefixes(const std::string& home);

}  // namespace platform
