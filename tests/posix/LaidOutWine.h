#pragma once

#include <sys/stat.h>

#include <string>

#include "TempDir.h"
#include "posix/PeHeader.h"

// A Wine runner in `folder` as the launchers lay theirs out (bin/wine, its Windows
// libraries in lib64/wine/x86_64-windows and lib/wine/i386-windows), with or without a
// 32-bit ntdll.dll; without one, its i386-windows holds another library, as Debian's amd64
// Wine has it. Its `wine` is a script that does nothing. Returns the path of its `wine`.
inline std::string LaidOutRunner(const std::string& folder, bool with32BitPart) {
    const std::string wine = folder + "/bin/wine";
    WriteBytes(wine, "#!/bin/sh\n");
    chmod(wine.c_str(), 0755);
    WriteBytes(folder + "/lib64/wine/x86_64-windows/ntdll.dll", PeHeader(kMachineX86_64));
    WriteBytes(folder + "/lib/wine/i386-windows/" + (with32BitPart ? "ntdll.dll" : "zlib1.dll"),
               PeHeader(kMachineI386));
    return wine;
}
