#include "switcher/Switcher.h"

#include <iostream>
#include <utility>

#include "platform/AppData.h"
#include "platform/Existence.h"
#include "platform/SimulatorProcess.h"
#include "platform/SimulatorStart.h"
#include "platform/StartArchitecture.h"
#include "platform/Status.h"
#include "switcher/Messages.h"

// The switcher's start-up checks, its switch commands and what it keeps of a failure; the
// switch itself is in SetSwitching.cpp and ApplyControlSet.cpp.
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

void Switcher::CheckSimulatorStart() {
    const std::string simulator = SimulatorFile(folders_);
    if (!platform::Exists(simulator)) {
        return;
    }
    const platform::SimulatorStart start =
        platform::PlanSimulatorStart(environment_.prefix, simulator);
    const platform::StartArchitecture found =
        platform::CheckStartArchitecture(environment_.prefix, start);
    if (found.wineLacks32BitPart) {
        prompter_.ShowMessage(NoWine32BitPartMessage(found, start.wine));
    }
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

SwitchResult Switcher::CommandLineSwitch(int number) {
    SwitchOptions options;
    options.refuseMissingFiles = true;
    return RunSwitchCommand(number, options);
}

SwitchResult Switcher::RunSwitchCommand(int number, SwitchOptions options) {
    // The outcome is shown once the lock is let go: a box the pilot leaves open keeps no
    // other switch waiting.
    options.onSimulatorRunning = onSimulatorRunning_;
    const SwitchOutcome outcome = SwitchSet(number, options);
    using Result = SwitchOutcome::Result;
    switch (outcome.result) {
        case Result::Busy:
            prompter_.ShowMessage(BusyMessage());
            return SwitchResult::Busy;
        case Result::SimulatorRunning:
            prompter_.ShowMessage(SimulatorRunningMessage());
            return SwitchResult::SimulatorRunning;
        case Result::Missing:
            if (outcome.failure.path() == ControlSetFile(folders_, number)) {
                prompter_.ShowMessage(SetUnreadableMessage(number, CauseOf(outcome.failure)));
                return SwitchResult::Failed;
            }
            [[fallthrough]];
        case Result::Failed: {
            Message failed = SwitchFailedMessage(number);
            failed.cause = CauseOf(outcome.failure);
            prompter_.ShowMessage(failed);
            return SwitchResult::Failed;
        }
        case Result::SetInForce:
        case Result::SimulatorMissing:
            prompter_.ShowMessage(ReadyMessage(number));
            return SwitchResult::SetInForce;
        case Result::SimulatorNotStarted: {
            // The program ends all the same; the start that could not be made is told, on
            // standard error as well, with the command that was tried.
            std::cerr << "redazo: cannot start the simulator " << outcome.simulatorFile << ": "
                      << outcome.failure.message() << '\n';
            if (!outcome.start.output.empty()) {
                std::cerr << outcome.start.output << '\n';
            }
            std::cerr.flush();
            Message notStarted = SimulatorNotStartedMessage(number);
            notStarted.cause = StartFailureCause(outcome);
            prompter_.ShowMessage(notStarted);
            return SwitchResult::SimulatorNotStarted;
        }
        case Result::SimulatorStarted:
            break;
    }
    return SwitchResult::SimulatorStarted;
}

std::optional<int> Switcher::RunningSimulator() const {
    return platform::RunningSimulator(environment_.prefix);
}

void Switcher::KeepFailure(const platform::Status& failure) {
    lastFailure_ = failure.message();
    lastCause_.reset();
    if (!failure) {
        lastCause_ = CauseOf(failure);
    }
}

}  // namespace switcher
