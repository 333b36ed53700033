#include "platform/SimulatorLaunch.h"

#include "platform/PathResolver.h"
#include "platform/posix/WineLaunch.h"

namespace platform {

Status StartSimulator(const std::string& prefix, const std::string& program) {
    return StartThroughWine(prefix, ResolvePath(program));
}

}  // namespace platform
