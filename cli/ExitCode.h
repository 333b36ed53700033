#pragma once

namespace cli {

// The exit status of redazo-cli.
enum ExitCode : int {
    kDone = 0,
    kFailed = 1,  // the switch or another step failed; diff --exit-code: a change; locate: none
    kUsage = 2,   // the command line is wrong; diff --exit-code: it failed
    kSeveralFound = 2,      // locate found several simulator folders
    kSimulatorRunning = 3,  // apply, restore or save refused while the simulator runs
    kLockBusy = 3,          // apply, restore or save gave up waiting for the folder's lock
};

}  // namespace cli
