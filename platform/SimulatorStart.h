#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Status.h"

namespace platform {

// How the simulator is started: the command and the rule that chose it.
struct SimulatorStart {
    // The simulator's program, as the caller named it.
    std::string program;
    // The command: the program it runs (its path) and that program's arguments. When the
    // start cannot be made, what would have been run.
    std::vector<std::string> command;
    // The rule that chose it. Linux: "WINE" (the environment variable), "lutris",
    // "bottles", "playonlinux" (the launcher that made the Wine prefix) or "PATH" (the
    // `wine` found there); Windows: "shell".
    std::string from;
    // Linux: the WINEPREFIX the command is given; empty when it keeps the environment's
    // own (a launcher's command, which sets its own).
    std::string winePrefix;
    // Linux: the Wine program that runs the simulator: the command's own, or for a
    // launcher's own command the runner it uses (Lutris's game's, the bottle's); empty when
    // that is not known. Empty on Windows.
    std::string wine;
    // Why the start cannot be made (no Wine, or the Wine the rule names is missing); no
    // other start is tried then. Ok when it can be tried.
    Status problem = Status::Ok();
};

// The command's words joined by spaces, as `redazo-cli where` shows it.
std::string CommandText(const std::vector<std::string>& command);

// How the simulator's program `program` would be started in the Wine prefix `prefix`.
//
// On Linux through Wine, by the first rule that applies (platform/posix/start/Start.h):
// the Wine that WINE names; else as the launcher that made the prefix starts it, from its
// own records (Lutris, Bottles, PlayOnLinux); else the `wine` on PATH. The Wine a rule
// names must be there: when it is not, the start fails rather than fall back on another
// Wine, which would update the prefix to its own version.
//
// On Windows through the shell, as a double click does, in this program's current folder
// (`prefix` is not used); the shell puts the value of an environment variable named
// between two "%" into the path.
SimulatorStart PlanSimulatorStart(const std::string& prefix, const std::string& program);

// What a start came to.
struct StartOutcome {
    // Ok when the simulator was started; else why not: `start.problem`, the command could
    // not be run, or (Linux) it ended with a failure while it was watched.
    Status status = Status::Ok();
    // Linux, a command that ended with a failure while it was watched: its exit status, or
    // the number and name ("SIGKILL") of the signal that ended it (signal 0: none).
    int exitStatus = 0;
    int signal = 0;
    std::string signalName = {};
    // What it wrote then on standard output and error together: the last 20 lines and
    // 2,000 bytes at most, as UTF-8 that is safe to show (StartOutput.h).
    std::string output = {};
};

// Starts the simulator as `start` says, in this program's current folder, detached so that
// it outlives us. Fails with `start.problem`, or when the command cannot be run (its
// program missing or refused).
//
// On Linux the command is then watched for a few seconds (platform/posix/start/Watched.h),
// its standard input on /dev/null: a command that ends within them with an exit status
// other than 0 or by a signal is a start that failed, told with what it wrote; one that
// still runs, or ends with 0 (a launcher's command that hands the program to a launcher
// already running), is a start. `onRunning` is called once the command runs, before the
// watch (a window hides itself there). On Windows the shell starts it, and `onRunning` is
// called once it has.
StartOutcome StartSimulator(const SimulatorStart& start,
                            const std::function<void()>& onRunning = {});

}  // namespace platform
