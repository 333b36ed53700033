#include "platform/SimulatorProcess.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/FileIo.h"
#include "platform/posix/Paths.h"
#include "platform/posix/ProcSimulator.h"

namespace platform {

namespace {

// Reads a /proc file of NUL-separated entries; false when it cannot be read.
bool ReadEntries(const std::string& path, std::vector<std::string>& entries) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        return false;
    }
    entries.clear();
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\0', start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        entries.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

bool IsSimulatorArgument(std::string_view argument) {
    const size_t separator = argument.find_last_of("/\\");
    const std::string_view name =
        separator == std::string_view::npos ? argument : argument.substr(separator + 1);
    constexpr std::string_view kSimulator = "fs9.exe";
    if (name.size() != kSimulator.size()) {
        return false;
    }
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != kSimulator[i]) {
            return false;
        }
    }
    return true;
}

std::string EnvironmentValue(const std::vector<std::string>& environment, std::string_view name) {
    for (const std::string& entry : environment) {
        if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
            entry[name.size()] == '=') {
            return entry.substr(name.size() + 1);
        }
    }
    return {};
}

std::string HomeOfUser(uid_t uid) {
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 4096);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir) {
        return {};
    }
    return found->pw_dir;
}

// The folder a path names, with links resolved; the path without trailing "/"
// when it cannot be resolved (a prefix that does not exist yet).
std::string SameFolderKey(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                         &std::free);
    if (resolved) {
        return resolved.get();
    }
    return WithoutTrailingSlashes(path);
}

// The Wine prefix the process `pidFolder` runs in; empty when it cannot be told.
std::string PrefixOfProcess(const std::string& pidFolder,
                            const std::vector<std::string>& environment) {
    std::string prefix = EnvironmentValue(environment, "WINEPREFIX");
    if (!prefix.empty()) {
        if (prefix.front() != '/') {
            // Relative to the folder the process was started in.
            prefix = pidFolder + "/cwd/" + prefix;
        }
        return prefix;
    }
    std::string home = EnvironmentValue(environment, "HOME");
    if (home.empty()) {
        struct stat st;
        if (stat(pidFolder.c_str(), &st) != 0) {
            return {};
        }
        home = HomeOfUser(st.st_uid);
    }
    return home.empty() ? std::string() : home + "/.wine";
}

bool IsProcessId(const char* name) {
    if (*name == '\0') {
        return false;
    }
    for (const char* c = name; *c; ++c) {
        if (*c < '0' || *c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<int> FindSimulatorInProc(const std::string& prefix, const std::string& procRoot) {
    struct CloseFolder {
        void operator()(DIR* folder) const { closedir(folder); }
    };
    std::unique_ptr<DIR, CloseFolder> folder(opendir(procRoot.c_str()));
    if (!folder) {
        return std::nullopt;
    }
    const std::string wanted = SameFolderKey(prefix);
    const std::string self = std::to_string(getpid());
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    while (const dirent* entry = readdir(folder.get())) {
        if (!IsProcessId(entry->d_name) || (procRoot == "/proc" && entry->d_name == self)) {
            continue;
        }
        const std::string pidFolder = procRoot + "/" + entry->d_name;
        if (!ReadEntries(pidFolder + "/cmdline", arguments)) {
            continue;
        }
        bool simulator = false;
        for (const std::string& argument : arguments) {
            simulator = simulator || IsSimulatorArgument(argument);
        }
        if (!simulator || !ReadEntries(pidFolder + "/environ", environment)) {
            continue;
        }
        const std::string itsPrefix = PrefixOfProcess(pidFolder, environment);
        if (!itsPrefix.empty() && SameFolderKey(itsPrefix) == wanted) {
            return std::atoi(entry->d_name);
        }
    }
    return std::nullopt;
}

std::optional<int> RunningSimulator(const std::string& prefix) {
    return FindSimulatorInProc(prefix, "/proc");
}

}  // namespace platform
