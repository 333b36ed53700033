#pragma once

#include <string>

#include "platform/RegistryFile.h"

namespace switcher {

// The three folders every switch works in, "/" as separator, never ending in
// "/". A file in a folder is the folder, "/" and the file name.
struct Folders {
    std::string ProgramDir;    // the program file's folder
    std::string SimulatorDir;  // ProgramDir up to its last "/"; empty when it has none
    std::string SettingsDir;   // the simulator's settings folder in the Wine prefix
};

// ProgramDir and SimulatorDir from the full path of the program file.
void DeriveProgramFolders(const std::string& programFile, Folders& folders);

// SettingsDir from the value "AppData" read from the prefix's registry: the
// Windows path followed by "\Microsoft\FS9", translated into the prefix. A path
// that cannot be translated is kept as it stands, so nothing is found there.
// Must not be called with an error value.
std::string SettingsDirFromAppData(const std::string& prefix,
                                   const platform::RegistryValue& appData);

// The path of `file` in `folder`.
std::string InFolder(const std::string& folder, const std::string& file);

}  // namespace switcher
