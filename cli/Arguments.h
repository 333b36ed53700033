#pragma once

#include <string>
#include <vector>

namespace cli {

enum class Command { None, Where, List, Diff, Apply, Restore, Save, Check, Locate };

enum class ColorMode { Auto, Always, Never };

// The command line, as understood.
struct Arguments {
    Command command = Command::None;
    int set = 0;             // diff, apply and save: 1 to 10
    std::string prefix;      // empty: the program's own, WINEPREFIX or ~/.wine (locate: each)
    std::string programDir;  // empty: the folder of this program
    ColorMode color = ColorMode::Auto;
    bool exitCode = false;       // diff: exit 1 when something would change
    bool withoutBackup = false;  // apply: go on when the backup cannot be made
    bool launch = false;         // apply: start the simulator afterwards
    bool force = false;  // apply, restore, save: even while the simulator runs; save: over N.cfg
    bool help = false;
    bool version = false;
};

struct ParsedArguments {
    Arguments arguments;
    std::string error;  // one line naming the problem; empty when the line is fine
};

// Understands the arguments after the program name. Options may stand before or
// after the command; "--" ends them. Values are given as "--prefix DIR" or
// "--prefix=DIR". An option that belongs to another command is an error.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments);

// "usage: redazo-cli ..." on one line.
std::string UsageLine();
// The text of --help, ending in a line break.
std::string HelpText();
// "redazo-cli <version>".
std::string VersionLine();

}  // namespace cli
