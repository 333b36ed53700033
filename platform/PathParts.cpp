#include "platform/PathParts.h"

#include <filesystem>

#include "platform/FsPath.h"

namespace platform {

std::string NameOf(const std::string& path) {
    return path.substr(NameBegin(path));
}

std::string Beside(const std::string& path, const std::string& name) {
    return path.substr(0, NameBegin(path)) + name;
}

std::string AbsoluteFolder(const std::string& path) {
    std::error_code ignored;
    std::string absolute =
        Utf8Path(std::filesystem::absolute(FsPath(path), ignored).lexically_normal());
    if (absolute.empty()) {
        absolute = path;
    }
    while (absolute.size() > 1 && absolute.back() == kPathSeparator) {
        absolute.pop_back();
    }
    return absolute;
}

}  // namespace platform
