#pragma once

#include <string>

#include "switcher/Folders.h"
#include "switcher/SampleFolders.h"

// A pilot's installation in a temporary folder, and its files, each named in its folder
// as the core names it.
class SampleTree : public SampleFolders {
  public:
    std::string Settings() const { return switcher::InFolder(SettingsDir(), "fs9.cfg"); }
    std::string Backup() const { return switcher::InFolder(SettingsDir(), "fs9.backup"); }
    std::string Set(int n) const {
        return switcher::InFolder(ProgramDir(), std::to_string(n) + ".cfg");
    }
    std::string Picture(int n) const {
        return switcher::InFolder(ProgramDir(), std::to_string(n) + ".bmp");
    }
    std::string Splash() const {
        return switcher::InFolder(switcher::InFolder(SimulatorDir(), "Uires"), "dlgsplash.bmp");
    }
    std::string OriginalSplash() const {
        return switcher::InFolder(switcher::InFolder(SimulatorDir(), "Uires"),
                                  "dlgsplash.original.bmp");
    }
    std::string Simulator() const { return switcher::InFolder(SimulatorDir(), "fs9.exe"); }
};

// True when `path` names a file `name` (in some folder).
inline bool IsFileNamed(const std::string& path, const std::string& name) {
    return path.ends_with(switcher::InFolder("", name));
}
