#include "platform/ProgramLocation.h"

#include <unistd.h>

namespace platform {

std::string ProgramFilePath() {
    // The kernel gives the link's target as an absolute path with every symbolic
    // link already resolved. readlink does not say how long it is, so read into
    // a growing buffer until it fits with room to spare.
    constexpr size_t kLongestPath = 1u << 20;
    std::string path(256, '\0');
    for (;;) {
        ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) {
            return {};
        }
        if (static_cast<size_t>(length) < path.size()) {
            path.resize(static_cast<size_t>(length));
            return path;
        }
        if (path.size() >= kLongestPath) {
            return {};
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace platform
