#include "platform/AppData.h"

#include "platform/posix/RegistryFile.h"
#include "platform/posix/WinePath.h"

namespace platform {

namespace {
constexpr const char* kShellFoldersKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
}

RegistryValue ReadAppData(const std::string& prefix) {
    return ReadRegistryValue(AppDataSource(prefix), kShellFoldersKey, "AppData");
}

std::string AppDataSource(const std::string& prefix) {
    return prefix + "/user.reg";
}

std::string FromWindowsPath(const std::string& prefix, const std::string& windowsPath) {
    return WindowsToUnixPath(prefix, windowsPath).value_or(windowsPath);
}

}  // namespace platform
