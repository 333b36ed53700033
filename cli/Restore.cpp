#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "platform/FileExchange.h"
#include "switcher/Folders.h"

namespace cli {

int Restore(Session& session, const Arguments& arguments, Output& output) {
    if (RefuseWhileSimulatorRuns(session, arguments, output)) {
        return kSimulatorRunning;
    }
    const std::string settings = switcher::SettingsFile(session.Folders());
    const std::string backup = switcher::BackupFile(session.Folders());
    if (const platform::Status swapped = platform::ExchangeFiles(settings, backup); !swapped) {
        output.Error("cannot restore: " + swapped.message());
        return kFailed;
    }
    output.out << "swapped: " << settings << " <-> " << backup << '\n';
    return kDone;
}

}  // namespace cli
