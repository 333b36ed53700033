#pragma once

namespace cli {

// What the command line says differently on each system. On Linux the
// simulator runs under Wine: the tool works in a Wine prefix (which --prefix
// may name), starts the simulator through wine, and may show a long diff
// through a pager, and finds the simulator's folders in Wine prefixes (locate).
// Windows has none of these. Each text is one or more whole
// lines of the help, ending in a line break, or empty.
struct SystemFace {
    bool prefixOption;         // --prefix DIR is taken
    const char* usageFolders;  // the folder options of the usage line
    const char* about;         // what the tool does, under the usage line
    const char* whereHelp;     // the command `where`
    const char* prefixHelp;    // the option --prefix
    const char* colorHelp;     // the option --color
    const char* launchHelp;    // the option --launch
    const char* runningExit;   // the end of the exit-status sentence: exit status 3
    const char* closingHelp;   // the last lines
    const char* usageLocate;   // the command `locate` in the usage line: " | locate", or empty
    const char* locateHelp;    // the command `locate`
};

// This system's.
const SystemFace& ThisSystem();

}  // namespace cli
