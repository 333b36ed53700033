#pragma once

// How a switch in a child process reports why it failed to the test: the cause's three
// parts, each ended by a NUL byte.

#include <optional>
#include <string>
#include <string_view>

#include "switcher/FailureCause.h"

inline std::string CauseReport(const std::optional<switcher::FailureCause>& cause) {
    if (!cause) {
        return {};
    }
    return cause->file + '\0' + std::to_string(static_cast<int>(cause->kind)) + '\0' +
           cause->systemError + '\0';
}

// The cause of a report; none when it holds none or is cut short.
inline std::optional<switcher::FailureCause> ReadCauseReport(std::string_view report) {
    std::string parts[3];
    for (std::string& part : parts) {
        const size_t end = report.find('\0');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        part = report.substr(0, end);
        report.remove_prefix(end + 1);
    }
    return switcher::FailureCause{parts[0], static_cast<switcher::FailureKind>(std::stoi(parts[1])),
                                  parts[2]};
}
