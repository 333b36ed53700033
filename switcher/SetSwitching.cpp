#include <cerrno>

#include "platform/Existence.h"
#include "platform/FolderLock.h"
#include "platform/SimulatorStart.h"
#include "switcher/Switcher.h"

// A switch to a control set, from the lock to the simulator's start.
namespace switcher {

SwitchOutcome Switcher::SwitchSet(int number, const SwitchOptions& options) {
    using Result = SwitchOutcome::Result;
    SwitchOutcome outcome;
    outcome.set = number;
    if (options.refuseMissingFiles) {
        for (const std::string& needed :
             {SettingsFile(folders_), ControlSetFile(folders_, number)}) {
            if (!platform::Exists(needed)) {
                outcome.result = Result::Missing;
                outcome.failure = platform::Status::FromErrno(ENOENT, needed);
                return outcome;
            }
        }
    }
    // The lock is kept to the end of the work: the backup question and the simulator's
    // start included, so that a switch that comes next finds the simulator started.
    platform::FolderLock lock;
    if (!TakeLock(lock)) {
        outcome.result = Result::Busy;
        return outcome;
    }
    // Nothing is written or started while the simulator runs: it would write its own
    // settings over the switch when it closes, and a second one would be started.
    if (!options.evenWhileSimulatorRuns) {
        if (const std::optional<int> simulator = RunningSimulator()) {
            outcome.result = Result::SimulatorRunning;
            outcome.simulator = *simulator;
            return outcome;
        }
    }
    if (!ApplySet(number, options, outcome)) {
        outcome.result = Result::Failed;
        return outcome;
    }
    if (!options.startSimulator) {
        outcome.result = Result::SetInForce;
        return outcome;
    }
    outcome.simulatorFile = SimulatorFile(folders_);
    if (!platform::Exists(outcome.simulatorFile)) {
        outcome.result = Result::SimulatorMissing;
        outcome.failure = platform::Status::FromErrno(ENOENT, outcome.simulatorFile);
        return outcome;
    }
    const platform::SimulatorStart start =
        platform::PlanSimulatorStart(environment_.prefix, outcome.simulatorFile);
    outcome.command = platform::CommandText(start.command);
    outcome.startFrom = start.from;
    // The lock is held while the start is watched, too.
    outcome.start = platform::StartSimulator(start, options.onSimulatorRunning);
    if (!outcome.start.status) {
        outcome.result = Result::SimulatorNotStarted;
        outcome.failure = outcome.start.status;
        return outcome;
    }
    outcome.result = Result::SimulatorStarted;
    return outcome;
}

}  // namespace switcher
