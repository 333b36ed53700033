#pragma once

#include <string>

#include "platform/SimulatorStart.h"

namespace platform {

// Whether the Wine of a start can run the simulator, as far as that is known before the
// start. FS9 is a 32-bit Windows program (PE32, machine i386): on Linux only a Wine with a
// 32-bit part runs it (platform/posix/Wine32BitPart.h), and a Wine prefix made 32-bit
// (win32) runs no program without one. On Windows the system runs it: nothing is told.
struct StartArchitecture {
    // Linux: the prefix's kind from its system.reg, "win32", "win64" or "unknown"
    // (platform/posix/PrefixArch.h), and the simulator's machine from its PE header,
    // "i386", "x86-64" or "unknown" (missing, truncated, no PE file; PeMachine.h). Empty on
    // Windows.
    std::string prefixArch;
    std::string simulatorArch;
    // The start's Wine has no 32-bit part while the simulator is i386 or the prefix win32:
    // it cannot run the simulator. False when it can, when that cannot be told, when the
    // start cannot be made at all (its own problem says why), and on Windows.
    bool wineLacks32BitPart = false;
    // When it lacks one: whether that Wine is Debian's, whose 32-bit part is the package
    // wine32 of the i386 architecture (kDebianWine32Commands add it).
    bool debianWine = false;
};

// The commands that add Debian's wine32 to an amd64 system.
inline constexpr char kDebianWine32Commands[] =
    "sudo dpkg --add-architecture i386 && sudo apt update && sudo apt install wine32:i386";

// What is known of whether `start` (PlanSimulatorStart's) can run its program in the Wine
// prefix `prefix`. Reads the prefix's system.reg, the program's headers and the files
// beside the start's Wine; runs nothing.
StartArchitecture CheckStartArchitecture(const std::string& prefix, const SimulatorStart& start);

}  // namespace platform
