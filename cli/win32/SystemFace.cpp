#include "cli/SystemFace.h"

namespace cli {

const SystemFace& ThisSystem() {
    static const SystemFace face{
        false,
        "[--program-dir DIR]",
        "Switches the controls of Flight Simulator 2004 (FS9) without the window:\n"
        "control set N is the file N.cfg (1 to 10) beside this program.\n",
        "  where        the program, simulator and settings folders, and which of\n"
        "               fs9.exe, fs9.cfg, fs9.backup and the splash picture exist\n",
        "",
        "  --color[=WHEN]        diff: colour always, never or auto (on a console\n"
        "                        that shows colours, unless NO_COLOR is set)\n",
        "  --launch              apply: then start fs9.exe\n",
        "3 the simulator is running, or another switch,\n"
        "save or restore of the settings folder went on for a minute.\n",
        "There is no --prefix here: it names the Wine prefix of the Linux build.\n",
        "",
        "",
    };
    return face;
}

}  // namespace cli
