#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/LockWait.h"
#include "switcher/Folders.h"

namespace cli {

int Restore(Session& session, const Arguments& arguments, Output& output) {
    using Result = switcher::RestoreOutcome::Result;
    const switcher::RestoreOutcome outcome = session.Core().ExchangeWithBackup(arguments.force);
    switch (outcome.result) {
        case Result::Restored:
            break;
        case Result::Busy:
            return SayGaveUp(session.Folders().SettingsDir, session.Patience(), output);
        case Result::SimulatorRunning:
            return SaySimulatorRuns(session, outcome.simulator, output);
        case Result::NoBackup:
        case Result::Failed:
            output.Error("cannot restore: " + outcome.failure.message());
            return kFailed;
    }
    output.out << "swapped: " << switcher::SettingsFile(session.Folders()) << " <-> "
               << switcher::BackupFile(session.Folders()) << '\n';
    return kDone;
}

}  // namespace cli
