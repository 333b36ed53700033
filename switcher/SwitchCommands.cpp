#include <iostream>

#include "platform/Existence.h"
#include "platform/SimulatorLaunch.h"
#include "switcher/Messages.h"
#include "switcher/Switcher.h"

namespace switcher {

void Switcher::b_primaryClick() {
    RunSwitchCommand(1);
}

void Switcher::b_secondaryClick() {
    RunSwitchCommand(2);
}

void Switcher::b_anotherClick(int furtherSet) {
    RunSwitchCommand(furtherSet);
}

void Switcher::RunSwitchCommand(int number) {
    // Nothing is written or started while the simulator runs: it would write its own
    // settings over the switch when it closes, and a second one would be started.
    if (RunningSimulator()) {
        window_.ShowMessage(SimulatorRunningMessage());
        return;
    }
    if (!ApplyControlSet(number)) {
        Message failed = SwitchFailedMessage(number);
        failed.cause = lastCause_;
        window_.ShowMessage(failed);
        return;
    }
    const std::string simulator = SimulatorFile(folders_);
    if (!platform::Exists(simulator)) {
        window_.ShowMessage(ReadyMessage(number));
        window_.FocusQuitButton();
        return;
    }
    // The program ends whether or not the simulator could be started; a start
    // that cannot be made is told on standard error.
    const platform::Status started = platform::StartSimulator(environment_.prefix, simulator);
    if (!started) {
        std::cerr << "redazo: cannot start the simulator " << simulator << ": " << started.message()
                  << std::endl;
    }
    window_.RequestEnd();
}

}  // namespace switcher
