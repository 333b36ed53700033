#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Status.h"
#include "switcher/SavedSet.h"

namespace switcher {

// What a save leaves to its caller.
struct SaveOptions {
    // Saves even while the simulator runs, whose controls on screen may not yet be those
    // of "fs9.cfg".
    bool evenWhileSimulatorRuns = false;
    // Asked, with the settings folder's lock held, when the set of the number given is
    // there already: true replaces it. Without it the set is kept.
    std::function<bool(int set)> replace;
};

// What saving the controls of "fs9.cfg" as a set came to.
struct SaveOutcome {
    enum class Result {
        Saved,               // the set was written
        Busy,                // another switch, save or restore of the folder held its lock
        SimulatorRunning,    // the simulator runs (`simulator`); nothing was written
        SettingsUnreadable,  // "fs9.cfg" cannot be read (`failure`)
        SettingsRefused,     // "fs9.cfg" is no text a switch rewrites (`failure`)
        NoControlsSections,  // "fs9.cfg" has no controls section to save
        NoFreeSet,           // as a new set: sets 3 to 10 are all there
        NoProgramFolder,     // the program's folder, where sets lie, is not there (`failure`)
        Kept,                // the set is there and was not to be replaced
        Failed,              // the set there could not be read or the new one written (`failure`)
    };
    Result result = Result::Failed;
    int set = 0;  // the set's number; 0 when as a new set none was chosen
    platform::Status failure = platform::Status::Ok();
    int simulator = 0;  // SimulatorRunning: its process id
    SavedSet saved;     // what was or would have been written
    // The set's bytes before it was replaced; none for a new set.
    std::optional<std::string> replaced;
};

}  // namespace switcher
