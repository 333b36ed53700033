#include "platform/PathStyle.h"

namespace platform {

const char kPathSeparator = '\\';

size_t LastFolderBreak(const std::string& path) {
    // "C:\Sim\x.exe" breaks after "\", "C:x.exe" after the drive's colon.
    return path.find_last_of("\\:");
}

}  // namespace platform
