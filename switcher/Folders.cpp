#include "switcher/Folders.h"

#include "platform/WinePath.h"

namespace switcher {

void DeriveProgramFolders(const std::string& programFile, Folders& folders) {
    // The program's folder with its trailing separator, then without it.
    const size_t lastSlash = programFile.rfind('/');
    std::string programDir =
        lastSlash == std::string::npos ? std::string() : programFile.substr(0, lastSlash + 1);
    if (!programDir.empty() && programDir.back() == '/') {
        programDir.pop_back();
    }
    const size_t parentSlash = programDir.rfind('/');
    folders.SimulatorDir =
        parentSlash == std::string::npos ? std::string() : programDir.substr(0, parentSlash);
    folders.ProgramDir = std::move(programDir);
}

std::string SettingsDirFromAppData(const std::string& prefix,
                                   const platform::RegistryValue& appData) {
    const std::string windowsPath = appData.text + "\\Microsoft\\FS9";
    if (appData.kind == platform::RegistryValue::Kind::Missing || appData.text.empty()) {
        // No application-data folder: the simulator's folder at the root.
        return "/Microsoft/FS9";
    }
    return platform::WindowsToUnixPath(prefix, windowsPath).value_or(windowsPath);
}

std::string InFolder(const std::string& folder, const std::string& file) {
    return folder + "/" + file;
}

}  // namespace switcher
