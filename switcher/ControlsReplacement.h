#pragma once

#include <string_view>

#include "platform/ProfileDocument.h"

namespace switcher {

// True for the sections a control set replaces: the name's first eight bytes
// are exactly "JOYSTICK", "KEYBOARD" or "CONTROLS" (capital letters).
bool IsControlsSection(std::string_view name);

// What a replacement changed.
struct ReplacementSummary {
    int sections = 0;  // controls sections replaced
    int keys = 0;      // key lines written into them
};

// Replaces, in `settings`, every controls section that `controlSet` also has
// (names equal byte for byte) by the control set's section: its keys in the
// control set's order, each with its value ("0" where it has none). Sections are
// handled in ascending byte order of their names; every other section stays as
// it is. Works in memory only.
ReplacementSummary ReplaceControlsSections(platform::ProfileDocument& settings,
                                           const platform::ProfileDocument& controlSet);

}  // namespace switcher
