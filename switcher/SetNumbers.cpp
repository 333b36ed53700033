#include "switcher/SetNumbers.h"

namespace switcher {

std::optional<int> ParseSetNumber(std::string_view text) {
    if (text.empty() || text.front() == '0') {
        return std::nullopt;
    }
    int number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        number = number * 10 + (c - '0');
        if (number > kLastSet) {
            return std::nullopt;
        }
    }
    if (number < kFirstSet) {
        return std::nullopt;
    }
    return number;
}

}  // namespace switcher
