#include "switcher/Folders.h"

#include "platform/AppData.h"
#include "platform/PathStyle.h"

namespace switcher {

void DeriveProgramFolders(const std::string& programFile, Folders& folders) {
    using platform::kPathSeparator;
    // The program's folder with its trailing separator, then without it.
    const size_t folderEnd = platform::LastFolderBreak(programFile);
    std::string programDir =
        folderEnd == std::string::npos ? std::string() : programFile.substr(0, folderEnd + 1);
    if (!programDir.empty() && programDir.back() == kPathSeparator) {
        programDir.pop_back();
    }
    const size_t parentSlash = programDir.rfind(kPathSeparator);
    folders.SimulatorDir =
        parentSlash == std::string::npos ? std::string() : programDir.substr(0, parentSlash);
    folders.ProgramDir = std::move(programDir);
}

std::string SettingsDirFromAppData(const std::string& prefix,
                                   const platform::RegistryValue& appData) {
    const std::string windowsPath = appData.text + "\\Microsoft\\FS9";
    if (appData.kind == platform::RegistryValue::Kind::Missing || appData.text.empty()) {
        // No application-data folder: the simulator's folder at the root.
        return InFolder(InFolder("", "Microsoft"), "FS9");
    }
    return platform::FromWindowsPath(prefix, windowsPath);
}

std::string InFolder(const std::string& folder, const std::string& file) {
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
