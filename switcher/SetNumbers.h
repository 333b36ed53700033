#pragma once

#include <optional>
#include <string>
#include <string_view>

// The control sets' numbers: set N is the file "N.cfg" in ProgramDir (see ControlSetFile).
namespace switcher {

inline constexpr int kFirstSet = 1;
inline constexpr int kLastSet = 10;
// The further sets, after the primary and the secondary one: the further-set button offers
// them, and a set saved as a new one takes the lowest free one.
inline constexpr int kFirstFurtherSet = 3;
inline constexpr int kLastFurtherSet = kLastSet;

// "<first> to <last>", as the command line names a range of sets: "1 to 10".
inline std::string RangeText(int first, int last) {
    return std::to_string(first) + " to " + std::to_string(last);
}

// The set a command line names: "1" to "10" written plainly, digits only, with no sign, no
// leading zero and nothing around them. Both programs read a set's number with it:
// redazo-cli's commands and the window's one argument.
std::optional<int> ParseSetNumber(std::string_view text);

}  // namespace switcher
