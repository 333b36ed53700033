#pragma once

#include <string>

#include "platform/RegistryValue.h"

namespace switcher {

// The three folders every switch works in, with the system's separator ("/" on
// Linux, "\" on Windows), never ending in it. A file in a folder is the folder,
// the separator and the file name.
struct Folders {
    std::string ProgramDir;    // the program file's folder
    std::string SimulatorDir;  // ProgramDir up to its last separator; empty when it has none
    std::string SettingsDir;   // the simulator's settings folder
};

// ProgramDir and SimulatorDir from the full path of the program file.
void DeriveProgramFolders(const std::string& programFile, Folders& folders);

// SettingsDir from the value "AppData" of the registry: the Windows path followed
// by "\Microsoft\FS9", as this system opens it (on Linux translated into the Wine
// prefix; a path that cannot be translated is kept as it stands, so nothing is
// found there). A missing or empty value gives "\Microsoft\FS9" at the root.
// Must not be called with an error value.
std::string SettingsDirFromAppData(const std::string& prefix,
                                   const platform::RegistryValue& appData);

// The path of `file` in `folder`.
std::string InFolder(const std::string& folder, const std::string& file);

// The names of the simulator's files, each in its folder.
inline constexpr char kSimulatorFileName[] = "fs9.exe";  // in SimulatorDir
inline constexpr char kSettingsFileName[] = "fs9.cfg";   // in SettingsDir
inline constexpr char kBackupFileName[] = "fs9.backup";  // in SettingsDir

// The simulator's program, "fs9.exe" in SimulatorDir.
std::string SimulatorFile(const Folders& folders);

// The simulator's settings, "fs9.cfg" in SettingsDir: the file a switch rewrites.
std::string SettingsFile(const Folders& folders);

// The copy a switch makes of the settings before it rewrites them, "fs9.backup" beside
// them.
std::string BackupFile(const Folders& folders);

// Control set `number`, "<number>.cfg" in ProgramDir.
std::string ControlSetFile(const Folders& folders, int number);

// The splash picture of control set `number`, "<number>.bmp" in ProgramDir.
std::string SetPicture(const Folders& folders, int number);

// The simulator's splash picture, "Uires\dlgsplash.bmp" in SimulatorDir.
std::string SplashPicture(const Folders& folders);

// Where the simulator's own splash picture is kept before a switch first replaces
// it: "dlgsplash.original.bmp" beside the splash picture.
std::string OriginalSplashPicture(const Folders& folders);

}  // namespace switcher
