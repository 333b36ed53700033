#include "platform/PathResolver.h"

namespace platform {

// Windows matches file names without regard to case by itself.
std::string ResolvePath(const std::string& path) {
    return path;
}

}  // namespace platform
