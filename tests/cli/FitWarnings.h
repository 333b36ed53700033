#pragma once

#include <string>
#include <vector>

// What redazo-cli warns of the sets of CliFixture.

// The warnings of what a switch leaves out of a set, and the same texts in a
// line of `check`.
inline const std::string kMissing =
    " not applied: fs9.cfg has no such section (usually its device was not connected when the "
    "simulator last ran: connect it, start and close the simulator, then switch again)";
inline const std::string kNotControls =
    " not applied: not a controls section (their names begin with JOYSTICK, KEYBOARD or "
    "CONTROLS in capitals)";
inline const std::string kNoneChanged =
    "no controls section changed: the set has none that fs9.cfg also has";

// Each of `problems` as a warning about set `set`.
inline std::string Warnings(int set, const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) {
        text += "redazo-cli: warning: set " + std::to_string(set) + ": " + problem + "\n";
    }
    return text;
}

// What the pilot's set 2 leaves out: a section for a device that fs9.cfg does
// not have, and two sections named in other letter case.
inline const std::vector<std::string> kSet2Problems = {
    "section [JOYSTICK_NEW.1]" + kMissing,
    "section [Controls]" + kNotControls,
    "section [Keyboard_Slew]" + kNotControls,
};
inline const std::string kSet2Warnings = Warnings(2, kSet2Problems);
inline const std::string kSet2Line =
    kSet2Problems[0] + "; " + kSet2Problems[1] + "; " + kSet2Problems[2];
