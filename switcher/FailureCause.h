#pragma once

#include <string>

#include "platform/FailureKind.h"

namespace platform {
class Status;
}  // namespace platform

namespace switcher {

using platform::FailureKind;

// Why a switch failed, for the window to tell in its own words: the file, the kind of
// reason, and the system's own error by name ("EACCES" on Linux, "ERROR_ACCESS_DENIED, 5"
// on Windows; empty when the reason is no system error, as for a control set that is no
// text file).
struct FailureCause {
    std::string file;  // UTF-8
    FailureKind kind = FailureKind::Other;
    std::string systemError;
    // For a command that failed: the command, its words joined by spaces (UTF-8); empty
    // for the others.
    std::string command = {};
    // For a command that ran and ended with a failure: its exit status, or the number and
    // name of the signal that ended it (0: none), and the last lines it wrote (UTF-8).
    int exitStatus = 0;
    int signal = 0;
    std::string signalName = {};
    std::string output = {};
};

// The cause of a failed platform operation: its file, kind and system error.
FailureCause CauseOf(const platform::Status& status);

struct SwitchOutcome;
// Why the simulator's start of a switch failed: the cause of its failure, with the command
// tried, how it ended and what it wrote.
FailureCause StartFailureCause(const SwitchOutcome& outcome);

}  // namespace switcher
