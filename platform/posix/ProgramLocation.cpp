#include "platform/ProgramLocation.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/posix/Paths.h"

namespace platform {
namespace {

// The current folder; a folder entered through a symbolic link keeps the path
// it was entered by when PWD still names it. Empty when it cannot be told.
std::string CurrentFolder() {
    const std::unique_ptr<char, decltype(&std::free)> folder(get_current_dir_name(), &std::free);
    return folder ? std::string(folder.get()) : std::string();
}

}  // namespace

std::string ProgramFilePath() {
    // The kernel gives the link's target as an absolute path with every symbolic
    // link already resolved. readlink does not say how long it is, so read into
    // a growing buffer until it fits with room to spare.
    constexpr size_t kLongestPath = 1u << 20;
    std::string path(256, '\0');
    for (;;) {
        ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) {
            return {};
        }
        if (static_cast<size_t>(length) < path.size()) {
            path.resize(static_cast<size_t>(length));
            return path;
        }
        if (path.size() >= kLongestPath) {
            return {};
        }
        path.resize(path.size() * 2);
    }
}

std::string StartedPath(const std::string& argv0, const std::string& currentFolder) {
    if (argv0.find('/') == std::string::npos) {
        return {};
    }
    std::filesystem::path path(argv0);
    if (path.is_relative()) {
        if (currentFolder.empty() || currentFolder.front() != '/') {
            return {};
        }
        path = std::filesystem::path(currentFolder) / path;
    }
    return path.lexically_normal().string();
}

std::vector<std::string> ProgramPaths(const std::string& argv0) {
    std::vector<std::string> paths;
    const std::string real = ProgramFilePath();
    const std::string started = StartedPath(argv0, CurrentFolder());
    // Anyone may start a program with any first argument, and a "name/.." pair
    // dropped over a symbolic link leads elsewhere: it counts only when it leads
    // to this program file. The file is compared with the real path read from
    // /proc/self/exe, not with that link itself: under a tool such as Valgrind the
    // link names the tool, while reading it still gives our program.
    if (!started.empty() && !real.empty() && started != real && SameFile(started, real)) {
        paths.push_back(started);
    }
    if (!real.empty()) {
        paths.push_back(real);
    }
    return paths;
}

}  // namespace platform
