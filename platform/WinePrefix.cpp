#include "platform/WinePrefix.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

// "/home/pilot/" -> "/home/pilot"; "/" stays "/".
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// The value of an environment variable; empty when unset.
std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The current user's home folder from the user database, or empty.
std::string HomeFromUserDatabase() {
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 1024);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        int error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || !found || !found->pw_dir) {
            return {};
        }
        return found->pw_dir;
    }
}

}  // namespace

std::string WinePrefix() {
    std::string prefix = EnvironmentValue("WINEPREFIX");
    if (!prefix.empty()) {
        return WithoutTrailingSlashes(prefix);
    }
    std::string home = EnvironmentValue("HOME");
    if (home.empty()) {
        home = HomeFromUserDatabase();
    }
    if (home.empty()) {
        return {};
    }
    home = WithoutTrailingSlashes(home);
    return (home == "/" ? std::string() : home) + "/.wine";
}

}  // namespace platform
