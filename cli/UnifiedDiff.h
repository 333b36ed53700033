#pragma once

#include <string>
#include <string_view>

namespace cli {

struct DiffStyle {
    bool color = false;  // ANSI colours as git uses them
    int context = 3;     // unchanged lines shown around each change
};

// A unified diff of two profile-file texts, compared line by line (a line ends at
// LF, CR LF or a lone CR, and its ending is part of it). Each hunk header names
// the section its first line lies in: "@@ -12,7 +12,8 @@ [KEYBOARD_MAIN]".
// Lines are shown without their ending when it is the text's usual one; another
// ending is shown as <CRLF>, <LF> or <CR>, a missing one by the line "\ No
// newline at end of file". Control characters other than tab are shown as ^X,
// so that no byte of the files can steer a terminal. Empty when the texts are
// equal.
std::string UnifiedDiff(std::string_view before, std::string_view after,
                        const std::string& beforeLabel, const std::string& afterLabel,
                        const DiffStyle& style);

}  // namespace cli
