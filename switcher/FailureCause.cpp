/*
 * Turns a platform Status into a FailureCause: its path, kind and the system error by name.
 * StartFailureCause starts from the cause of `outcome.failure` and adds the command, its exit
 * status or signal, and its output.
 */
#include "switcher/FailureCause.h"

#include "platform/Status.h"
#include "platform/SystemError.h"
#include "switcher/SetSwitching.h"

namespace switcher {

FailureCause CauseOf(const platform::Status& status) {
    return FailureCause{status.path(), status.kind(),
                        platform::SystemErrorName(status.systemError())};
}

FailureCause StartFailureCause(const SwitchOutcome& outcome) {
    FailureCause cause = CauseOf(outcome.failure);
    cause.command = outcome.command;
    cause.exitStatus = outcome.start.exitStatus;
    cause.signal = outcome.start.signal;
    cause.signalName = outcome.start.signalName;
    cause.output = outcome.start.output;
    return cause;
}

}  // namespace switcher
