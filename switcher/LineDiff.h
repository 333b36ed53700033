#pragma once

#include <string_view>
#include <vector>

namespace switcher {

// Which lines a shortest edit script from `before` to `after` deletes and inserts.
struct LineEdits {
    std::vector<bool> deleted;   // one per line of `before`
    std::vector<bool> inserted;  // one per line of `after`
};

// Compares two lists of lines byte for byte (Myers' algorithm in linear space):
// the lines neither deleted nor inserted form a longest common subsequence.
LineEdits DiffLines(const std::vector<std::string_view>& before,
                    const std::vector<std::string_view>& after);

}  // namespace switcher
