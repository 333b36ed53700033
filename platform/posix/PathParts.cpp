#include "platform/PathParts.h"

#include "platform/posix/WinePath.h"

namespace platform {

const char kPathSeparator = '/';

bool IsPathSeparator(char c) {
    return c == '/';
}

size_t NameBegin(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

std::string FolderOf(const std::string& path) {
    const size_t begin = NameBegin(path);
    if (begin == 0) {
        return ".";
    }
    return begin == 1 ? "/" : path.substr(0, begin - 1);
}

std::string FromWindowsPath(const std::string& prefix, const std::string& windowsPath) {
    return WindowsToUnixPath(prefix, windowsPath).value_or(windowsPath);
}

}  // namespace platform
