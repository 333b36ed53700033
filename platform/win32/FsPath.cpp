#include "platform/FsPath.h"

#include "platform/win32/Utf16.h"

namespace platform {

std::filesystem::path FsPath(const std::string& utf8) {
    return std::filesystem::path(Utf8ToWide(utf8));
}

std::string Utf8Path(const std::filesystem::path& path) {
    return WideToUtf8(path.native());
}

}  // namespace platform
