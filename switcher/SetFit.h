#pragma once

#include <string>
#include <vector>

#include "profile/ProfileDocument.h"

namespace switcher {

// What of a control set a switch would leave out of "fs9.cfg", by the very rule
// the switch follows (see SectionsToReplace).
struct SetFit {
    // The set's controls sections that the settings file lacks, in the set's
    // order: usually a device that was not plugged in when the simulator last
    // wrote its settings.
    std::vector<std::string> missing;
    // The set's sections named like controls sections in other letter case
    // ("Keyboard_Slew"): never controls sections, so never applied.
    std::vector<std::string> lookAlikes;
    // The set has no controls section that the settings file also has: a
    // switch to it replaces nothing.
    bool replacesNone = false;

    // Nothing of the set is left out.
    bool Full() const { return missing.empty() && lookAlikes.empty() && !replacesNone; }
};

// What a switch would leave out of `controlSet` (read by LoadSet) in `settings`.
SetFit FitOf(const profile::ProfileDocument& settings, const profile::ProfileDocument& controlSet);

}  // namespace switcher
