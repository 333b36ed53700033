#include "platform/posix/PrefixArch.h"

#include <filesystem>
#include <fstream>

#include "platform/posix/Paths.h"

namespace platform {

namespace {

// Wine writes the line among the first few: its head is read up to this size, and a line
// beyond it does not count.
constexpr std::streamsize kHeadBytes = 16 * 1024;

// The first kHeadBytes of the regular file `path`; empty when there is none.
std::string HeadOf(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return {};  // also no FIFO, whose reading would wait for a writer
    }
    std::ifstream file(path, std::ios::binary);
    std::string head(static_cast<size_t>(kHeadBytes), '\0');
    file.read(head.data(), kHeadBytes);
    head.resize(static_cast<size_t>(file.gcount()));
    return head;
}

}  // namespace

PrefixArch ReadPrefixArch(const std::string& prefix) {
    const std::string head = HeadOf(PathIn(prefix, "system.reg"));
    // A line cut by the head's end does not count; the file's own last line does.
    const bool whole = head.size() < static_cast<size_t>(kHeadBytes);
    for (size_t start = 0; start < head.size();) {
        size_t end = head.find('\n', start);
        if (end == std::string::npos) {
            if (!whole) {
                break;
            }
            end = head.size();
        }
        std::string_view line(head.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty() && line.front() == '[') {
            break;  // the first key: the head is over
        }
        if (line == "#arch=win32") {
            return PrefixArch::Win32;
        }
        if (line == "#arch=win64") {
            return PrefixArch::Win64;
        }
    }
    return PrefixArch::Unknown;
}

std::string_view PrefixArchName(PrefixArch arch) {
    switch (arch) {
        case PrefixArch::Win32:
            return "win32";
        case PrefixArch::Win64:
            return "win64";
        case PrefixArch::Unknown:
            break;
    }
    return "unknown";
}

}  // namespace platform
