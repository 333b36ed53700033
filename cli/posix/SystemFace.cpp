#include "cli/SystemFace.h"

namespace cli {

const SystemFace& ThisSystem() {
    static const SystemFace face{
        true,
        "[--prefix DIR] [--program-dir DIR]",
        "Switches the controls of Flight Simulator 2004 (FS9) under Wine without the\n"
        "window: control set N is the file N.cfg (1 to 10) beside this program.\n",
        "  where        the Wine prefix and how it was chosen, the program, simulator\n"
        "               and settings folders, and which of fs9.exe, fs9.cfg,\n"
        "               fs9.backup and the splash picture exist\n",
        "  --prefix DIR          the Wine prefix (default: the one this program lies\n"
        "                        in, else WINEPREFIX, else ~/.wine)\n",
        "  --color[=WHEN]        diff: colour always, never or auto (on a terminal\n"
        "                        unless NO_COLOR is set or TERM is dumb)\n",
        "  --launch              apply: then start fs9.exe through wine\n",
        "3 the simulator is running in this prefix, or another\n"
        "switch, save or restore of the settings folder went on for a minute.\n",
        "diff goes through $PAGER when standard output is a terminal.\n",
        " | locate",
        "  locate       the simulator's folder, for setting Redazo up: in each Wine\n"
        "               prefix (--prefix, else WINEPREFIX and ~/.wine) the folder that\n"
        "               FS9's setup recorded in the registry (system.reg), else every\n"
        "               folder of drive_c holding fs9.exe (links are not followed).\n"
        "               One found: prints it; several: prints one per line and exits\n"
        "               with 2; none: says so and exits with 1\n",
    };
    return face;
}

}  // namespace cli
