#pragma once

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Applies a colourless unified diff as redazo-cli writes it to `before`, checking
// every hunk against the lines it names: its header counts, its position, its
// context and deleted lines. `usualEnding` is the ending that lines shown
// without a marker have. Nothing when the diff does not fit `before`.
inline std::optional<std::string> PatchText(const std::string& before, const std::string& diff,
                                            const std::string& usualEnding) {
    // The lines of `before`, each with its ending (LF, CR LF or a lone CR).
    std::vector<std::string> old;
    for (size_t i = 0; i < before.size();) {
        size_t end = i;
        while (end < before.size() && before[end] != '\n' && before[end] != '\r') {
            ++end;
        }
        if (end < before.size()) {
            end +=
                before[end] == '\r' && end + 1 < before.size() && before[end + 1] == '\n' ? 2 : 1;
        }
        old.push_back(before.substr(i, end - i));
        i = end;
    }

    std::vector<std::string> shown;
    std::istringstream in(diff);
    for (std::string line; std::getline(in, line);) {
        shown.push_back(line);
    }
    if (shown.size() < 2 || shown[0].rfind("--- ", 0) != 0 || shown[1].rfind("+++ ", 0) != 0) {
        return std::nullopt;
    }
    std::string result;
    size_t next = 0;  // the next line of `old` not yet used
    size_t k = 2;
    while (k < shown.size()) {
        long a = 0, b = 1, c = 0, d = 1;
        const std::string& header = shown[k];
        if (std::sscanf(header.c_str(), "@@ -%ld,%ld +%ld,%ld @@", &a, &b, &c, &d) != 4) {
            b = d = 1;
            if (std::sscanf(header.c_str(), "@@ -%ld +%ld,%ld @@", &a, &c, &d) != 3 &&
                std::sscanf(header.c_str(), "@@ -%ld,%ld +%ld @@", &a, &b, &c) != 3 &&
                std::sscanf(header.c_str(), "@@ -%ld +%ld @@", &a, &c) != 2) {
                return std::nullopt;
            }
        }
        const size_t start = static_cast<size_t>(b == 0 ? a : a - 1);
        if (start < next || start > old.size()) {
            return std::nullopt;
        }
        for (; next < start; ++next) {
            result += old[next];
        }
        const size_t newStart = static_cast<size_t>(d == 0 ? c : c - 1);
        long deleted = 0, added = 0;
        size_t resultLines = 0;  // lines of `result` so far, to check the new position
        for (size_t i = 0; i < result.size(); ++i) {
            resultLines += result[i] == '\n' ||
                           (result[i] == '\r' && (i + 1 == result.size() || result[i + 1] != '\n'));
        }
        if (resultLines != newStart) {
            return std::nullopt;
        }
        for (++k; k < shown.size() && shown[k].rfind("@@ ", 0) != 0; ++k) {
            const char mark = shown[k].empty() ? '?' : shown[k][0];
            std::string text = shown[k].substr(1);
            std::string ending = usualEnding;
            for (const auto& [marker, real] :
                 {std::pair<std::string, std::string>{"<CRLF>", "\r\n"},
                  {"<LF>", "\n"},
                  {"<CR>", "\r"}}) {
                if (text.size() >= marker.size() &&
                    text.compare(text.size() - marker.size(), marker.size(), marker) == 0) {
                    text.resize(text.size() - marker.size());
                    ending = real;
                    break;
                }
            }
            if (k + 1 < shown.size() && shown[k + 1] == "\\ No newline at end of file") {
                ending.clear();
                ++k;
            }
            const std::string line = text + ending;
            if (mark == ' ' || mark == '-') {
                if (next >= old.size() || old[next] != line) {
                    return std::nullopt;
                }
                ++next;
                ++deleted;
            }
            if (mark == ' ' || mark == '+') {
                result += line;
                ++added;
            }
            if (mark != ' ' && mark != '-' && mark != '+') {
                return std::nullopt;
            }
        }
        if (deleted != b || added != d) {
            return std::nullopt;
        }
    }
    for (; next < old.size(); ++next) {
        result += old[next];
    }
    return result;
}
