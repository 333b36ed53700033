#include "platform/posix/start/Start.h"

#include "platform/posix/start/Records.h"
#include "platform/posix/start/WineCommand.h"

// PlayOnLinux keeps its prefixes in ~/.PlayOnLinux/wineprefix/, each with a record
// playonlinux.cfg of "KEY=value" lines; VERSION names its Wine and ARCH ("x86" or
// "amd64") the folder of that Wine: ~/.PlayOnLinux/wine/linux-x86/<VERSION>/bin/wine, or
// linux-amd64/. A prefix without a VERSION runs with the system's Wine, the `wine` on
// PATH.
//
// PlayOnLinuxStart (Start.h): how PlayOnLinux starts `program` in `prefix`, when `prefix` holds a
// playonlinux.cfg that can be read; none otherwise. Always with the prefix's Wine.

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
