#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "switcher/Switcher.h"

// Where a sample installation lies on Linux: a Wine prefix laid out as a pilot's. The
// registry names the application-data folder, drive C: is linked to drive_c, the
// simulator lies in drive_c/FS9 and the program in drive_c/FS9/Redazo.
class SampleFolders {
  public:
    SampleFolders() {
        std::filesystem::create_directories(dir.path() / "drive_c/FS9/Redazo");
        std::filesystem::create_directories(dir.path() / "dosdevices");
        std::filesystem::create_directory_symlink("../drive_c", dir.path() / "dosdevices/c:");
        std::filesystem::create_directories(dir.path() /
                                            "drive_c/users/pilot/AppData/Roaming/Microsoft/FS9");
        SetAppData("\"C:\\\\users\\\\pilot\\\\AppData\\\\Roaming\"");
    }

    // Writes user.reg with the given right-hand side for "AppData" (for
    // example "\"C:\\\\x\"" or "dword:00000001"); an empty text leaves it out.
    void SetAppData(const std::string& rightHandSide) {
        std::string reg =
            "WINE REGISTRY Version 2\n;; All keys relative to "
            "\\\\User\\\\S-1-5-21\n\n#arch=win32\n\n"
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] "
            "1700000000\n#time=1d9f0c0a0b0c0d0\n\"Desktop\"=\"C:\\\\users\\\\pilot\\\\Desktop\"\n";
        if (!rightHandSide.empty()) {
            reg += "\"AppData\"=" + rightHandSide + "\n";
        }
        WriteBytes(dir / "user.reg", reg);
    }
    // No value "AppData".
    void RemoveAppData() { SetAppData(""); }
    // "AppData" a number, not text.
    void SetAppDataNumber(uint32_t number) {
        char text[16];
        std::snprintf(text, sizeof text, "dword:%08x", number);
        SetAppData(text);
    }

    std::string Prefix() const { return dir.path().string(); }
    std::string ProgramDir() const { return dir / "drive_c/FS9/Redazo"; }
    std::string SimulatorDir() const { return dir / "drive_c/FS9"; }
    std::string SettingsDir() const {
        return dir / "dosdevices/c:/users/pilot/AppData/Roaming/Microsoft/FS9";
    }

    switcher::Environment Environment() const {
        return switcher::Environment{ProgramDir() + "/redazo", Prefix()};
    }

    TempDir dir;
};
