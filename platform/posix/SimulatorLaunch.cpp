#include "platform/SimulatorLaunch.h"

#include "platform/PathResolver.h"
#include "platform/TestHook.h"
#include "platform/posix/WineLaunch.h"

namespace platform {

Status StartSimulator(const std::string& prefix, const std::string& program) {
    Status started = StartThroughWine(prefix, ResolvePath(program));
    if (started) {
        (void)CallTestHook("simulator.started", program);
    }
    return started;
}

}  // namespace platform
