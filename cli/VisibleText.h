#pragma once

#include <string>
#include <string_view>

namespace cli {

// Appends `text` as it may be shown on a terminal: control characters other
// than tab as ^X, so that no byte of a file can steer the terminal.
void AppendVisible(std::string& out, std::string_view text);

}  // namespace cli
