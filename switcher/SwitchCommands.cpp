#include <iostream>

#include "platform/Existence.h"
#include "platform/SimulatorLaunch.h"
#include "switcher/Messages.h"
#include "switcher/Switcher.h"

namespace switcher {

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
    // Nothing is written or started while the simulator runs: it would write its own
    // settings over the switch when it closes, and a second one would be started.
    if (RunningSimulator()) {
        prompter_.ShowMessage(SimulatorRunningMessage());
        return SwitchResult::SimulatorRunning;
    }
    if (!ApplyControlSet(number)) {
        Message failed = SwitchFailedMessage(number);
        failed.cause = lastCause_;
        prompter_.ShowMessage(failed);
        return SwitchResult::Failed;
    }
    const std::string simulator = SimulatorFile(folders_);
    if (!platform::Exists(simulator)) {
        prompter_.ShowMessage(ReadyMessage(number));
        return SwitchResult::SetInForce;
    }
    // The program ends whether or not the simulator could be started; a start
    // that cannot be made is told on standard error.
    const platform::Status started = platform::StartSimulator(environment_.prefix, simulator);
    if (!started) {
        std::cerr << "redazo: cannot start the simulator " << simulator << ": " << started.message()
                  << std::endl;
    }
    return SwitchResult::SimulatorStarted;
}

}  // namespace switcher
