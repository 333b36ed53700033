#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "profile/ProfileDocument.h"

namespace switcher {

// A line of "fs9.cfg" that applying the saved set will not give back as it
// stands, since a switch writes each key as "key=value" with the value
// trimmed, keeps one line of keys that repeat and drops other lines among the
// keys.
struct LineNotKept {
    // What a switch makes of the line.
    enum class Why {
        SectionWithoutKeys,  // the line of a section without keys: dropped
        Blank,               // a blank line among the keys: dropped
        Comment,             // a comment among the keys: dropped
        NotAKey,             // a line without "=" among the keys: dropped
        RepeatedKey,         // its key came before, on line `firstOfKey`: written once
        NotWrittenBack,      // a key a switch does not write back
        WrittenOtherwise,    // the key is written back as `writtenAs`
        OtherEnding,         // the line is written back ending with `ending`
        Changed,             // any other change (a switch changes nothing outside the sections)
    };

    size_t number = 0;  // in fs9.cfg, counted from 1
    std::string text;   // without its ending
    Why why = Why::Changed;
    size_t firstOfKey = 0;  // RepeatedKey: the line where the key first stands
    std::string writtenAs;  // WrittenOtherwise: the line as a switch writes it
    std::string ending;     // OtherEnding: the ending a switch gives it ("\r\n", "\n", "\r")
};

// The control set that saving "fs9.cfg" makes.
struct SavedSet {
    std::string refusal;  // why fs9.cfg cannot be saved from; empty when it can
    profile::Refusal refusalKind = profile::Refusal::None;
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

}  // namespace switcher
