#pragma once

#include <string>

#include "TempDir.h"

// Writes the user.reg of the Wine prefix `prefix` with the given right-hand side for
// "AppData" (for example "\"C:\\\\x\"" or "dword:00000001"); an empty text leaves the
// value out.
inline void WriteUserReg(const std::string& prefix, const std::string& appDataRightHandSide) {
    std::string reg =
        "WINE REGISTRY Version 2\n;; All keys relative to "
        "\\\\User\\\\S-1-5-21\n\n#arch=win32\n\n"
        "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] "
        "1700000000\n#time=1d9f0c0a0b0c0d0\n\"Desktop\"=\"C:\\\\users\\\\pilot\\\\Desktop\"\n";
    if (!appDataRightHandSide.empty()) {
        reg += "\"AppData\"=" + appDataRightHandSide + "\n";
    }
    WriteBytes(prefix + "/user.reg", reg);
}
