#include "cli/Commands.h"
#include "cli/ExitCode.h"

namespace cli {

bool RefuseWhileSimulatorRuns(Session& session, const Arguments& arguments, Output& output) {
    if (arguments.force) {
        return false;
    }
    const std::optional<int> simulator = session.Core().RunningSimulator();
    if (!simulator) {
        return false;
    }
    SaySimulatorRuns(session, *simulator, output);
    return true;
}

void SaySimulatorRuns(Session& session, int simulator, Output& output) {
    // On Windows there is no prefix to name.
    const std::string where = session.Prefix().empty() ? "" : " in " + session.Prefix();
    output.Error("the simulator is running" + where + " (process " + std::to_string(simulator) +
                 "); it rewrites fs9.cfg when it closes, which would undo this. "
                 "Close it first, or use --force");
}

}  // namespace cli
