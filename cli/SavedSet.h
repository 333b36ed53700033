#pragma once

#include <string>
#include <vector>

namespace cli {

// A line of "fs9.cfg" that applying the saved set will not give back as it
// stands, since a switch writes each key as "key=value" with the value
// trimmed, keeps one line of keys that repeat and drops other lines among the
// keys.
struct LineNotKept {
    size_t number = 0;  // in fs9.cfg, counted from 1
    std::string text;   // without its ending
    std::string why;    // what a switch makes of it
};

// The control set that `redazo-cli save` makes of "fs9.cfg".
struct SavedSet {
    std::string refusal;                // why fs9.cfg cannot be saved from; empty when it can
    std::string text;                   // the set file's bytes
    std::vector<std::string> sections;  // the controls sections in it, in file order
    std::vector<LineNotKept> notKept;   // in file order
};

// The controls sections of `settingsText` that a switch replaces (of duplicate
// sections the first), each with its "[name]" line and every line after it,
// byte for byte as they stand; a last line without an ending gets the file's.
// `notKept` lists the lines of those sections that a switch to the saved set
// would not give back as they stand, found by making that switch in memory.
// No sections when the text has no controls section; a refusal when the text
// is not a settings file a switch would rewrite (UTF-16, NUL bytes).
SavedSet MakeSavedSet(const std::string& settingsText);

}  // namespace cli
