#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "profile/ProfileDocument.h"

namespace switcher {

// True for the sections a control set replaces: the name's first eight bytes
// are exactly "JOYSTICK", "KEYBOARD" or "CONTROLS" (capital letters).
bool IsControlsSection(std::string_view name);

// True for a name that would be a controls section's but for its letter case:
// its first eight bytes spell "JOYSTICK", "KEYBOARD" or "CONTROLS" in other
// letters ("Keyboard_Slew"). Such a section is never replaced.
bool IsLookAlikeSection(std::string_view name);

// The sections a replacement takes over: the controls sections of `settings`
// that `controlSet` also has (names equal byte for byte), each once, in
// ascending byte order of their names.
std::vector<std::string> SectionsToReplace(const profile::ProfileDocument& settings,
                                           const profile::ProfileDocument& controlSet);

// What a replacement changed.
struct ReplacementSummary {
    int sections = 0;  // controls sections replaced
    int keys = 0;      // key lines written into them
};

// Replaces, in `settings`, every section of SectionsToReplace by the control
// set's section: its keys in the control set's order, each with its value ("0"
// where it has none). Sections are handled in ascending byte order of their
// names; every other section stays as it is. Works in memory only.
ReplacementSummary ReplaceControlsSections(profile::ProfileDocument& settings,
                                           const profile::ProfileDocument& controlSet);

}  // namespace switcher
