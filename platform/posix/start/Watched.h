#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/SimulatorStart.h"

namespace platform {

// How long a start is watched. A Wine that cannot run the simulator ends within it: Debian's
// wine64 without wine32, given the 32-bit fs9.exe in a prefix of its own version with its
// server not running, ends with 1 after 3.5 to 4.5 s while `ctest -j2` runs on two cores,
// and 2.7 to 5 s under three builds (load 6). The watch is half as long again as the
// slowest of those, for a slower disk or a busier machine. Not
// covered: the first start after a Wine upgrade, when Wine updates the prefix first (14 to
// 20 s under that load); the next start is caught. Every good start pays the whole watch (a
// simulator runs on): the window is off the screen by then, but the settings folder's lock
// is held and redazo-cli apply --launch waits, so a longer one would cost every pilot for a
// rare case.
constexpr std::chrono::milliseconds kStartWatch{8000};

// Runs `command` (the path of a program, then its arguments) in this program's current
// folder, detached in a session of its own so that it outlives us, and watches it for
// `watch`. Its environment is ours, with WINEPREFIX set to `winePrefix` when that is not
// empty. No shell is involved: each word reaches the program as it is. Its standard input
// is /dev/null; its standard output and error go together into a pipe whose last bytes are
// kept while it is watched.
//
// Fails at once when the program cannot be run (missing, not a program, refused). Else
// `onRunning` is called and the command watched: an end with an exit status other than 0
// or by a signal within `watch` is a failure, with the end and the last lines it wrote
// (StartOutput.h); one with 0, or none, is a start. The pipe is never closed under the
// command: a process of its own, holding nothing else of ours, reads and drops what comes
// through it until the last writer (the command, Wine's server) has closed it, so nothing
// ever writes into a closed pipe or grows on disk. No zombie is left behind.
StartOutcome StartWatched(const std::vector<std::string>& command, const std::string& winePrefix,
                          std::chrono::milliseconds watch, const std::function<void()>& onRunning);

}  // namespace platform
