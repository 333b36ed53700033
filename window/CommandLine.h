#pragma once

#include <optional>
#include <string>
#include <vector>

#include "switcher/Prompter.h"
#include "switcher/Switcher.h"

// The window program's command line. Without arguments it shows its window, as always.
// With one, a set number (switcher::ParseSetNumber, as redazo-cli reads one), it switches
// to that set as the set's button would, the window never shown (MainForm::
// SwitchWithoutWindow): one click from the desktop's menu or the Start menu. Anything else
// is refused with 0x017. The exit status tells a script what came of it.
namespace window {

// The exit status of the window program, as redazo-cli's codes are: 0 for a run of the
// window, and for a set put in force (started, or "готово").
enum ExitStatus : int {
    kDone = 0,
    // A switch or a start that failed (0x007, 0x008, 0x013), a start-up check that ends the
    // program, a set that is not there.
    kFailed = 1,
    kBadArgument = 2,  // the arguments name no set (0x017)
    kNotNow = 3,       // the simulator runs (0x009), or another switch is at work (0x012)
};

// What the program's arguments ask of it.
struct ProgramRequest {
    // The set to switch to without the window; none for the window (no arguments).
    std::optional<int> set;
    // The box that refuses arguments which name no set (0x017); none when they are fine.
    std::optional<switcher::Message> refusal;
};

// Reads the arguments after the program's name, UTF-8.
ProgramRequest ReadProgramArguments(const std::vector<std::string>& arguments);

// The exit status after a switch command's result.
ExitStatus ExitStatusOf(switcher::SwitchResult result);

}  // namespace window
