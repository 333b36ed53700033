#include "platform/posix/WinePath.h"

#include <sys/stat.h>

#include <string_view>
#include <vector>

#include "platform/PathResolver.h"
#include "platform/posix/Paths.h"
#include "text/Characters.h"

namespace platform {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// The components after the drive, with "." dropped and ".." taking away the one
// before it, as Windows makes a full path.
std::vector<std::string_view> Components(std::string_view path) {
    std::vector<std::string_view> components;
    size_t position = 0;
    while (position < path.size()) {
        size_t end = position;
        while (end < path.size() && !IsSeparator(path[end])) {
            ++end;
        }
        std::string_view component = path.substr(position, end - position);
        position = end + 1;
        if (component.empty() || component == ".") {
            continue;
        }
        if (component == "..") {
            if (!components.empty()) {
                components.pop_back();
            }
            continue;
        }
        components.push_back(component);
    }
    return components;
}

}  // namespace

std::optional<std::string> WindowsToUnixPath(const std::string& prefix,
                                             const std::string& windowsPath) {
    if (prefix.empty() || windowsPath.size() < 2 || !IsAsciiLetter(windowsPath[0]) ||
        windowsPath[1] != ':') {
        return std::nullopt;
    }
    std::string_view rest = std::string_view(windowsPath).substr(2);
    if (!rest.empty() && !IsSeparator(rest[0])) {
        return std::nullopt;  // "C:users": relative to the drive's current folder
    }

    const std::string drive =
        PathIn(WithoutTrailingSlashes(prefix),
               std::string("dosdevices/") + text::FoldAscii(windowsPath[0]) + ":");
    struct stat info {};
    if (stat(drive.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return std::nullopt;
    }

    std::string path = drive;
    for (std::string_view component : Components(rest)) {
        path += '/';
        path += component;
    }
    return ResolvePath(path);
}

}  // namespace platform
