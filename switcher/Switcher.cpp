#include "switcher/Switcher.h"

#include <iostream>
#include <utility>

#include "platform/AppData.h"
#include "platform/Existence.h"
#include "platform/FolderLock.h"
#include "platform/SimulatorProcess.h"
#include "platform/SimulatorStart.h"
#include "platform/Status.h"
#include "switcher/Messages.h"

// The switcher's start-up checks, its switch commands and what it keeps of a failure; the
// switch itself, ApplyControlSet, is in ApplyControlSet.cpp.
namespace switcher {

Switcher::Switcher(Prompter& prompter, Environment environment)
    : prompter_(prompter), environment_(std::move(environment)) {}

StartupResult Switcher::FormCreate() {
    DeriveProgramFolders(environment_.programFile, folders_);
    const platform::RegistryValue appData = platform::ReadAppData(environment_.prefix);
    if (appData.kind == platform::RegistryValue::Kind::Error) {
        // SettingsDir stays empty.
        prompter_.ShowMessage(RegistryErrorMessage());
        return StartupResult::End;
    }
    folders_.SettingsDir = SettingsDirFromAppData(environment_.prefix, appData);
    return StartupResult::Ready;
}

StartupResult Switcher::FormShow() {
    if (!platform::Exists(SimulatorFile(folders_))) {
        prompter_.ShowMessage(SimulatorMissingMessage());
    }
    if (!platform::Exists(SettingsFile(folders_))) {
        prompter_.ShowMessage(SettingsMissingMessage());
        return StartupResult::End;
    }
    if (!platform::Exists(ControlSetFile(folders_, 1))) {
        prompter_.ShowMessage(PrimarySetMissingMessage());
        return StartupResult::End;
    }
    if (!platform::Exists(ControlSetFile(folders_, 2))) {
        prompter_.ShowMessage(SecondarySetMissingMessage());
        return StartupResult::End;
    }
    if (!platform::Exists(ControlSetFile(folders_, 3))) {
        return StartupResult::NoFurtherSets;
    }
    return StartupResult::Ready;
}

SwitchResult Switcher::b_primaryClick() {
    return RunSwitchCommand(1);
}

SwitchResult Switcher::b_secondaryClick() {
    return RunSwitchCommand(2);
}

SwitchResult Switcher::b_anotherClick(int furtherSet) {
    return RunSwitchCommand(furtherSet);
}

SwitchResult Switcher::RunSwitchCommand(int number) {
    // The outcome is shown once the turn is let go: a box the pilot leaves open keeps no
    // other switch waiting.
    const SwitchResult result = SwitchInTurn(number);
    switch (result) {
        case SwitchResult::Busy:
            prompter_.ShowMessage(BusyMessage());
            break;
        case SwitchResult::SimulatorRunning:
            prompter_.ShowMessage(SimulatorRunningMessage());
            break;
        case SwitchResult::Failed: {
            Message failed = SwitchFailedMessage(number);
            failed.cause = lastCause_;
            prompter_.ShowMessage(failed);
            break;
        }
        case SwitchResult::SetInForce:
            prompter_.ShowMessage(ReadyMessage(number));
            break;
        case SwitchResult::SimulatorNotStarted: {
            Message notStarted = SimulatorNotStartedMessage(number);
            notStarted.cause = startFailure_;
            prompter_.ShowMessage(notStarted);
            break;
        }
        case SwitchResult::SimulatorStarted:
            break;
    }
    return result;
}

SwitchResult Switcher::SwitchInTurn(int number) {
    // The turn is kept to the end of the work: the backup question and the simulator's
    // start included, so that a switch that comes next finds the simulator started.
    platform::FolderLock turn;
    if (!TakeTurn(turn)) {
        return SwitchResult::Busy;
    }
    // Nothing is written or started while the simulator runs: it would write its own
    // settings over the switch when it closes, and a second one would be started.
    if (RunningSimulator()) {
        return SwitchResult::SimulatorRunning;
    }
    if (!ApplyControlSet(number)) {
        return SwitchResult::Failed;
    }
    const std::string simulator = SimulatorFile(folders_);
    if (!platform::Exists(simulator)) {
        return SwitchResult::SetInForce;
    }
    // The program ends whether or not the simulator could be started; a start that cannot
    // be made is told, on standard error as well, with the command that was tried.
    const platform::SimulatorStart start =
        platform::PlanSimulatorStart(environment_.prefix, simulator);
    const platform::Status started = platform::StartSimulator(start);
    if (!started) {
        std::cerr << "redazo: cannot start the simulator " << simulator << ": " << started.message()
                  << std::endl;
        startFailure_ = CauseOf(started);
        startFailure_.command = platform::CommandText(start.command);
        return SwitchResult::SimulatorNotStarted;
    }
    return SwitchResult::SimulatorStarted;
}

std::optional<int> Switcher::RunningSimulator() const {
    return platform::RunningSimulator(environment_.prefix);
}

void Switcher::Fail(const platform::Status& status) {
    lastFailure_ = status.message();
    lastCause_ = CauseOf(status);
}

void Switcher::Fail(const std::string& file, FailureKind kind, std::string failure) {
    lastFailure_ = std::move(failure);
    lastCause_ = FailureCause{file, kind, ""};
}

}  // namespace switcher
