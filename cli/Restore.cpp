#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "platform/FileExchange.h"

namespace cli {

int Restore(Session& session, const Arguments& arguments, Output& output) {
    if (RefuseWhileSimulatorRuns(session, arguments, output)) {
        return kSimulatorRunning;
    }
    const std::string settings = session.SettingsFile();
    const std::string backup = session.BackupFile();
    if (const platform::Status swapped = platform::ExchangeFiles(settings, backup); !swapped) {
        output.Error("cannot restore: " + swapped.message());
        return kFailed;
    }
    output.out << "swapped: " << settings << " <-> " << backup << '\n';
    return kDone;
}

}  // namespace cli
