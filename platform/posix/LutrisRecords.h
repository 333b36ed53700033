#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/posix/WineStart.h"

namespace platform {

// Lutris keeps a record of each game, "<slug>-<number>.yml", in the folder games/ of its
// configuration folder (~/.config/lutris, or ~/.local/share/lutris in later versions):
//
//     game:
//       exe: /home/pilot/Games/fs9/drive_c/FS9/fs9.exe   (or relative to the prefix)
//       prefix: /home/pilot/Games/fs9
//     wine:
//       version: lutris-7.2-2-x86_64
//
// A game that names no Wine version runs with the default of runners/wine.yml beside
// games/ (the same "wine: version:"); "system" is the `wine` on PATH, any other version
// the runner ~/.local/share/lutris/runners/wine/<version>/bin/wine.

// How Lutris starts `program` in `prefix`, when a game of Lutris has that Wine prefix;
// none otherwise. Of several such games, the one whose executable is `program`, else the
// first by name. Through `lutris lutris:rungame/<slug>` where the `lutris` command is
// installed and the game's executable is `program`; else with the game's Wine. A game
// and a default that name no version: the `wine` on PATH.
std::optional<SimulatorStart> LutrisStart(const std::string& prefix, const std::string& program,
                                          const StartVariables& variables);

// The Wine prefixes of Lutris's games, in the order of their records.
std::vector<std::string> LutrisPrefixes(const std::string& home);

}  // namespace platform
