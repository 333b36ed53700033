#include "platform/AppData.h"

#include "platform/posix/RegistryFile.h"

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

}  // namespace platform
