#include "platform/PathStyle.h"

namespace platform {

const char kPathSeparator = '/';

size_t LastFolderBreak(const std::string& path) {
    return path.rfind('/');
}

}  // namespace platform
