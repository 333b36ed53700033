#include "platform/SimulatorLaunch.h"

#include "platform/PathResolver.h"
#include "platform/TestHook.h"
#include "platform/posix/DetachedStart.h"
#include "platform/posix/LauncherStart.h"

namespace platform {

SimulatorStart PlanSimulatorStart(const std::string& prefix, const std::string& program) {
    SimulatorStart start =
        PlanSimulatorStart(prefix, ResolvePath(program), CurrentStartVariables());
    start.program = program;
    return start;
}

Status StartSimulator(const SimulatorStart& start) {
    if (!start.problem) {
        return start.problem;
    }
    Status started = StartDetached(start.command, start.winePrefix);
    if (started) {
        (void)CallTestHook("simulator.started", start.program);
    }
    return started;
}

}  // namespace platform
