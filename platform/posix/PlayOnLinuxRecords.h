#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/posix/WineStart.h"

namespace platform {

// PlayOnLinux keeps its prefixes in ~/.PlayOnLinux/wineprefix/, each with a record
// playonlinux.cfg of "KEY=value" lines; VERSION names its Wine and ARCH ("x86" or
// "amd64") the folder of that Wine: ~/.PlayOnLinux/wine/linux-x86/<VERSION>/bin/wine, or
// linux-amd64/. A prefix without a VERSION runs with the system's Wine, the `wine` on
// PATH.

// How PlayOnLinux starts `program` in `prefix`, when `prefix` holds a playonlinux.cfg that
// can be read; none otherwise. Always with the prefix's Wine.
std::optional<SimulatorStart> PlayOnLinuxStart(const std::string& prefix,
                                               const std::string& program,
                                               const StartVariables& variables);

// PlayOnLinux's prefixes, by name.
std::vector<std::string> PlayOnLinuxPrefixes(const std::string& home);

}  // namespace platform
