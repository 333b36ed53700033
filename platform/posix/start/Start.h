#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/SimulatorStart.h"

// The start of the simulator on Linux (platform/SimulatorStart.h), all in this folder. The
// command is chosen by the first of these rules that applies (PlanStartWith, in Start.cpp):
//
//   1. WINE, the environment variable: the Wine it names, a path or a name on PATH.
//   2. The game launcher whose records own the prefix, tried in this order: Lutris
//      (Lutris.cpp), Bottles (Bottles.cpp), PlayOnLinux (PlayOnLinux.cpp). Through the
//      launcher's own command where it is installed and can start this program, else with
//      the Wine runner the launcher keeps for the prefix. Steam's prefixes are not
//      recognised: there the pilot sets WINE to Proton's `wine`.
//   3. The `wine` on PATH.
//
// The Wine a rule names must be there: when it is not, the start cannot be made, and no
// other Wine is tried, which would update the prefix to its own version (WineCommand.h
// makes a start with a Wine). The launchers' record files are read by Records.h. The
// command is then run detached and watched for a while (Watched.h): a failure to run, or an
// end with a failure within the watch, is a start that failed.
namespace platform {

// What the choice of a start reads from the process environment.
struct StartVariables {
    std::optional<std::string> wine;  // WINE, when set and not empty
    std::string home;                 // HOME, else the home folder of the user database
    std::string path;                 // PATH, else the system's default search path
};

StartVariables CurrentStartVariables();

// How the simulator's program `program` is started in the Wine prefix `prefix`, with the
// environment's `variables`, by the rules above.
SimulatorStart PlanStartWith(const std::string& prefix, const std::string& program,
                             const StartVariables& variables);

// Each launcher's rule: how it starts `program` in `prefix` when its records own the
// prefix; none otherwise.
std::optional<SimulatorStart> LutrisStart(const std::string& prefix, const std::string& program,
                                          const StartVariables& variables);
std::optional<SimulatorStart> BottlesStart(const std::string& prefix, const std::string& program,
                                           const StartVariables& variables);
std::optional<SimulatorStart> PlayOnLinuxStart(const std::string& prefix,
                                               const std::string& program,
                                               const StartVariables& variables);

// The Wine prefixes each launcher made: Lutris's games' in the order of their records,
// Bottles' bottles of both its data folders and PlayOnLinux's prefixes, by name.
std::vector<std::string> LutrisPrefixes(const std::string& home);
std::vector<std::string> BottlesPrefixes(const std::string& home);
std::vector<std::string> PlayOnLinuxPrefixes(const std::string& home);

// The Wine prefixes the launchers made, where a simulator may be installed: Lutris's,
// Bottles' and PlayOnLinux's, in that order, each once; only those that are folders.
std::vector<std::string> LauncherPrefixes(const std::string& home);

}  // namespace platform
