#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/posix/WineStart.h"

namespace platform {

// Bottles keeps each bottle, a Wine prefix, as a folder in bottles/ of its data folder
// (~/.local/share/bottles, or ~/.var/app/com.usebottles.bottles/data/bottles for the
// Flatpak), with its record bottle.yml in it:
//
//     Name: FS9
//     Path: FS9
//     Runner: caffe-9.7
//
// A runner is <data folder>/runners/<runner>/bin/wine; a runner named "sys-..." is the
// system's Wine, the `wine` on PATH.

// How Bottles starts `program` in `prefix`, when `prefix` is a bottle (it holds a
// bottle.yml that can be read); none otherwise. Through `bottles-cli run -b <bottle> -e
// <program>` where Bottles' command is installed (for a bottle of the Flatpak, through
// `flatpak run --command=bottles-cli com.usebottles.bottles`); else with the bottle's
// runner.
std::optional<SimulatorStart> BottlesStart(const std::string& prefix, const std::string& program,
                                           const StartVariables& variables);

// The bottles of both data folders, by name.
std::vector<std::string> BottlesPrefixes(const std::string& home);

}  // namespace platform
