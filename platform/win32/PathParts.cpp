#include "platform/PathParts.h"

namespace platform {

const char kPathSeparator = '\\';

bool IsPathSeparator(char c) {
    return c == '\\' || c == '/';
}

size_t NameBegin(const std::string& path) {
    const size_t separator = path.find_last_of("\\/");
    if (separator != std::string::npos) {
        return separator + 1;
    }
    // "C:fs9.cfg": the name follows the drive.
    return path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

std::string FolderOf(const std::string& path) {
    const size_t begin = NameBegin(path);
    if (begin == 0) {
        return ".";
    }
    std::string folder = path.substr(0, begin);
    // The separator before the name goes, unless it is a root's: "\", "C:\", "\\?\C:\".
    if (IsPathSeparator(folder.back()) && folder.size() > 1 && folder[folder.size() - 2] != ':' &&
        !IsPathSeparator(folder[folder.size() - 2])) {
        folder.pop_back();
    }
    return folder;
}

std::string FromWindowsPath(const std::string& /*prefix*/, const std::string& windowsPath) {
    return windowsPath;
}

}  // namespace platform
