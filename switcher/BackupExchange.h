#pragma once

#include "platform/Status.h"

namespace switcher {

// What exchanging "fs9.cfg" and "fs9.backup" came to.
struct RestoreOutcome {
    enum class Result {
        Restored,          // the two files were exchanged
        Busy,              // another switch, save or restore of the folder held its lock
        SimulatorRunning,  // the simulator runs (`simulator`); nothing was exchanged
        NoBackup,          // there is no "fs9.backup" (`failure`: ENOENT)
        Failed,            // the exchange failed, leaving both files as they were (`failure`)
    };
    Result result = Result::Failed;
    platform::Status failure = platform::Status::Ok();
    int simulator = 0;  // SimulatorRunning: its process id
};

}  // namespace switcher
