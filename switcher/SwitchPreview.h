#pragma once

#include <string>

#include "profile/ProfileDocument.h"
#include "switcher/ControlsReplacement.h"
#include "switcher/SetFit.h"

namespace switcher {

// What a switch would make of "fs9.cfg", worked out in memory along the same
// road as the switch itself: the write probe leaves [IO] TEST=Done, then every
// controls section the set also has is replaced by the set's.
struct SwitchPreview {
    std::string after;           // fs9.cfg as the switch would leave it
    ReplacementSummary summary;  // sections replaced, key lines written
    int changedKeys = 0;         // keys of those sections added, removed or given a new value
    std::string refusal;         // why fs9.cfg could not be rewritten; empty when it can
    profile::Refusal refusalKind = profile::Refusal::None;
    SetFit fit;  // what of the set the switch leaves out
};

SwitchPreview PreviewSwitch(const std::string& settingsText,
                            const profile::ProfileDocument& controlSet);

}  // namespace switcher
