/*
 * Exchanges the settings file and its backup while holding the folder lock. Each check runs in
 * turn and ends the call early: the lock, then a running simulator (unless
 * `evenWhileSimulatorRuns`), then a missing backup. Only a successful ExchangeFiles gives
 * Restored.
 */
#include "switcher/BackupExchange.h"

#include <cerrno>

#include "platform/Existence.h"
#include "platform/FileExchange.h"
#include "platform/FolderLock.h"
#include "switcher/Switcher.h"

// Undoing a switch: "fs9.cfg" and "fs9.backup" exchanged.
namespace switcher {

RestoreOutcome Switcher::ExchangeWithBackup(bool evenWhileSimulatorRuns) {
    using Result = RestoreOutcome::Result;
    RestoreOutcome outcome;
    platform::FolderLock lock;
    // When the lock cannot be taken, the call returns Busy and neither the simulator nor the files
    // are looked at.
    if (!TakeLock(lock)) {
        outcome.result = Result::Busy;
        return outcome;
    }
    // The simulator would write its own settings over the restored ones when it closes.
    if (!evenWhileSimulatorRuns) {
        if (const std::optional<int> simulator = RunningSimulator()) {
            outcome.result = Result::SimulatorRunning;
            outcome.simulator = *simulator;
            return outcome;
        }
    }
    const std::string backup = BackupFile(folders_);
    // Checked first, so that a missing backup is reported as NoBackup with ENOENT on the backup's
    // path, and not as a failed exchange.
    if (!platform::Exists(backup)) {
        outcome.result = Result::NoBackup;
        outcome.failure = platform::Status::FromErrno(ENOENT, backup);
        return outcome;
    }
    if (platform::Status exchanged = platform::ExchangeFiles(SettingsFile(folders_), backup);
        !exchanged) {
        outcome.result = Result::Failed;
        outcome.failure = std::move(exchanged);
        return outcome;
    }
    outcome.result = Result::Restored;
    return outcome;
}

}  // namespace switcher
