#include "platform/posix/PlayOnLinuxRecords.h"

namespace platform {

namespace {

// The value of `key` in the "KEY=value" lines of `text`; empty when it has none.
std::string ValueOf(const std::string& text, const std::string& key) {
    std::string value;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 &&
            line[key.size()] == '=') {
            value = line.substr(key.size() + 1);
        }
        start = end + 1;
    }
    return value;
}

std::string PlayOnLinuxFolder(const std::string& home) {
    return home + "/.PlayOnLinux";
}

}  // namespace

std::optional<SimulatorStart> PlayOnLinuxStart(const std::string& prefix,
                                               const std::string& program,
                                               const StartVariables& variables) {
    const std::optional<std::string> record = ReadRecord(prefix + "/playonlinux.cfg");
    if (!record) {
        return std::nullopt;
    }
    const std::string version = ValueOf(*record, "VERSION");
    if (version.empty()) {
        return StartWithPathWine(prefix, program, variables, "playonlinux");
    }
    const std::string arch = ValueOf(*record, "ARCH") == "amd64" ? "linux-amd64" : "linux-x86";
    return StartWithWine(
        PlayOnLinuxFolder(variables.home) + "/wine/" + arch + "/" + version + "/bin/wine", prefix,
        program, "playonlinux",
        "PlayOnLinux's Wine " + version + " (" + arch + ") for this prefix is missing");
}

std::vector<std::string> PlayOnLinuxPrefixes(const std::string& home) {
    return FoldersIn(PlayOnLinuxFolder(home) + "/wineprefix");
}

}  // namespace platform
