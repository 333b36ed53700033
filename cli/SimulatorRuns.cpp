#include "cli/Commands.h"
#include "cli/ExitCode.h"

namespace cli {

int SaySimulatorRuns(Session& session, int simulator, Output& output) {
    // On Windows there is no prefix to name.
    const std::string where = session.Prefix().empty() ? "" : " in " + session.Prefix();
    output.Error("the simulator is running" + where + " (process " + std::to_string(simulator) +
                 "); it rewrites fs9.cfg when it closes, which would undo this. "
                 "Close it first, or use --force");
    return kSimulatorRunning;
}

}  // namespace cli
