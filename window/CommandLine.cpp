#include "window/CommandLine.h"

#include "switcher/Messages.h"
#include "switcher/SetNumbers.h"
#include "window/MainForm.h"

namespace window {

ProgramRequest ReadProgramArguments(const std::vector<std::string>& arguments) {
    ProgramRequest request;
    if (arguments.empty()) {
        return request;
    }
    if (arguments.size() == 1) {
        request.set = switcher::ParseSetNumber(arguments.front());
    }
    if (!request.set) {
        request.refusal = switcher::BadArgumentMessage(arguments);
    }
    return request;
}

ExitStatus ExitStatusOf(switcher::SwitchResult result) {
    using switcher::SwitchResult;
    switch (result) {
        case SwitchResult::SetInForce:
        case SwitchResult::SimulatorStarted:
            return kDone;
        case SwitchResult::Failed:
        case SwitchResult::SimulatorNotStarted:
            return kFailed;
        case SwitchResult::SimulatorRunning:
        case SwitchResult::Busy:
            return kNotNow;
    }
    return kFailed;
}

int MainForm::SwitchWithoutWindow(int number) {
    // The start-up checks run as at every start: after an end asked for by FormCreate too,
    // whose boxes FormShow's follow.
    FormShow();
    if (EndRequested()) {
        return kFailed;
    }
    // An error that escapes the switch is shown by the runner; it ends the program as a
    // failed switch.
    ExitStatus status = kFailed;
    runner_.Run(
        [this, number, &status] { status = ExitStatusOf(core_.CommandLineSwitch(number)); });
    return status;
}

}  // namespace window
