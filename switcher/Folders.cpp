/*
 * Derives the program and simulator folders from the program's own path. Every other path the
 * switcher uses is built by joining one of these folders with a fixed name, using the platform
 * separator.
 */
#include "switcher/Folders.h"

#include "platform/PathParts.h"

namespace switcher {

void DeriveProgramFolders(const std::string& programFile, Folders& folders) {
    using platform::IsPathSeparator;
    using platform::NameBegin;
    // The program's folder without the separator that ends it: "C:" for "C:\x.exe".
    std::string programDir = programFile.substr(0, NameBegin(programFile));
    if (!programDir.empty() && IsPathSeparator(programDir.back())) {
        programDir.pop_back();
    }
    // The folder above it: ProgramDir up to its last separator; none when it has none,
    // as "C:" has not.
    const size_t parentEnd = NameBegin(programDir);
    // For "/opt/sim/switcher/run", ProgramDir is "/opt/sim/switcher" and SimulatorDir is
    // "/opt/sim". When ProgramDir has no separator ("C:", or empty), SimulatorDir is empty.
    folders.SimulatorDir = parentEnd > 0 && IsPathSeparator(programDir[parentEnd - 1])
                               ? programDir.substr(0, parentEnd - 1)
                               : std::string();
    folders.ProgramDir = std::move(programDir);
}

std::string SettingsDirFromAppData(const std::string& prefix,
                                   const platform::RegistryValue& appData) {
    const std::string windowsPath = appData.text + "\\Microsoft\\FS9";
    // A value that is missing and one that is empty are treated alike. The Windows path built
    // above is used only when there is text.
    if (appData.kind == platform::RegistryValue::Kind::Missing || appData.text.empty()) {
        // No application-data folder: the simulator's folder at the root.
        return InFolder(InFolder("", "Microsoft"), "FS9");
    }
    return platform::FromWindowsPath(prefix, windowsPath);
}

std::string InFolder(const std::string& folder, const std::string& file) {
    // No separator is added or removed at either end. An empty `folder` yields a path that starts
    // with the separator.
    return folder + platform::kPathSeparator + file;
}

std::string SimulatorFile(const Folders& folders) {
    return InFolder(folders.SimulatorDir, kSimulatorFileName);
}

std::string SettingsFile(const Folders& folders) {
    return InFolder(folders.SettingsDir, kSettingsFileName);
}

std::string BackupFile(const Folders& folders) {
    return InFolder(folders.SettingsDir, kBackupFileName);
}

std::string ControlSetFile(const Folders& folders, int number) {
    // The number is written in decimal, so set 3 is "3.cfg" in the program's folder, with "3.bmp"
    // as its picture.
    return InFolder(folders.ProgramDir, std::to_string(number) + ".cfg");
}

std::string SetPicture(const Folders& folders, int number) {
    return InFolder(folders.ProgramDir, std::to_string(number) + ".bmp");
}

namespace {
std::string UiresDir(const Folders& folders) {
    return InFolder(folders.SimulatorDir, "Uires");
}
}  // namespace

std::string SplashPicture(const Folders& folders) {
    return InFolder(UiresDir(folders), "dlgsplash.bmp");
}

std::string OriginalSplashPicture(const Folders& folders) {
    return InFolder(UiresDir(folders), "dlgsplash.original.bmp");
}

}  // namespace switcher
