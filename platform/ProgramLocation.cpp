#include "platform/ProgramLocation.h"

namespace platform {

std::string ProgramFileAsStarted(const std::string& argv0) {
    std::vector<std::string> paths = ProgramPaths(argv0);
    return paths.empty() ? std::string() : std::move(paths.front());
}

}  // namespace platform
