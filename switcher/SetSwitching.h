#pragma once

#include <functional>
#include <string>

#include "platform/SimulatorStart.h"
#include "platform/Status.h"
#include "switcher/SetFit.h"

namespace switcher {

// What a switch to a control set leaves to its caller. The window's set buttons take the
// defaults; redazo-cli's apply sets them from its command line.
struct SwitchOptions {
    // Starts the simulator once the set is in force, where "fs9.exe" is there.
    bool startSimulator = true;
    // Switches even while the simulator runs, which writes its own settings over the
    // switch when it closes (--force).
    bool evenWhileSimulatorRuns = false;
    // What happens when "fs9.cfg" cannot be copied to "fs9.backup".
    enum class WithoutBackup {
        Ask,   // the pilot is asked (0x004) through the Prompter; Yes goes on without it
        GoOn,  // the switch goes on without it (--without-backup)
        Stop,  // the switch stops there, nothing changed
    };
    WithoutBackup withoutBackup = WithoutBackup::Ask;
    // Refuses, before anything else, when "fs9.cfg" or the set is not there. Without it a
    // missing set is applied as one without sections, as the window does (it offers only
    // the sets it finds, and ends at start without "fs9.cfg").
    bool refuseMissingFiles = false;
    // Called once the simulator's command runs, before it is watched (a window hides itself
    // there: only a start that fails is told).
    std::function<void()> onSimulatorRunning;
};

// What a switch to a control set came to, with what it did along the way.
struct SwitchOutcome {
    enum class Result {
        Busy,              // nothing was done: another switch, save or restore holds the lock
        Missing,           // nothing was done: "fs9.cfg" or the set is not there (`failure`)
        SimulatorRunning,  // nothing was done: the simulator runs (`simulator`)
        // The set was not applied (`failure`); "fs9.cfg" holds at most the probe key.
        Failed,
        SetInForce,           // the set is in force; no start was asked
        SimulatorMissing,     // the set is in force; there is no "fs9.exe" to start (`failure`)
        SimulatorStarted,     // the set is in force and the simulator was started (`command`)
        SimulatorNotStarted,  // the set is in force; its start (`command`) failed (`failure`)
    };
    // What became of the simulator's splash picture, once the set was in force.
    enum class Splash {
        None,             // the set or the simulator has no picture: nothing to do
        Shown,            // the splash picture holds the set's picture
        OriginalNotKept,  // left as it was: the simulator's own could not be kept beside it
        NotReplaced,      // the set's picture could not be copied over it
    };

    Result result = Result::Failed;
    int set = 0;
    platform::Status failure = platform::Status::Ok();
    int simulator = 0;  // SimulatorRunning: its process id

    // Why "fs9.backup" was not made; Ok when it was, or when the switch stopped before.
    // A failure here with the set in force: the switch went on without it.
    platform::Status backup = platform::Status::Ok();
    SetFit fit;  // what the switch left out of the set, once it had read it
    Splash splash = Splash::None;
    // The simulator's own splash picture was kept by this switch as OriginalSplashPicture.
    bool originalSplashKept = false;

    // The simulator's start: the program, the command's words joined by spaces, and the
    // rule that chose the command (see platform::SimulatorStart).
    std::string simulatorFile;
    std::string command;
    std::string startFrom;
    // SimulatorNotStarted: how the command ended and what it wrote, where it ran and failed.
    platform::StartOutcome start;
};

}  // namespace switcher
