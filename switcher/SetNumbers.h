#pragma once

#include <string>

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

}  // namespace switcher
