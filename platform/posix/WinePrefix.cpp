#include "platform/posix/WinePrefix.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/posix/Paths.h"

namespace platform {
namespace {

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

// The prefix the absolute path `path` lies in, or empty: the parent of its
// nearest ancestor named "drive_c" that is a Wine prefix's.
std::string PrefixAlong(const std::string& path) {
    if (path.empty() || path.front() != '/') {
        return {};
    }
    // Each ancestor's name ends where the next one's "/" stands.
    size_t end = path.rfind('/');
    while (end != std::string::npos && end > 0) {
        const size_t start = path.rfind('/', end - 1);
        if (path.compare(start + 1, end - start - 1, "drive_c") == 0) {
            const std::string prefix = WithoutTrailingSlashes(path.substr(0, start + 1));
            if (IsWinePrefix(prefix)) {
                return prefix;
            }
        }
        end = start;
    }
    return {};
}

bool IsFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool IsRegularFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

bool IsWinePrefix(const std::string& folder) {
    return IsFolder(PathIn(folder, "drive_c")) && IsRegularFile(PathIn(folder, "user.reg"));
}

PrefixVariables CurrentPrefixVariables() {
    PrefixVariables variables;
    variables.winePrefix = EnvironmentValue("WINEPREFIX");
    variables.home = EnvironmentValue("HOME");
    if (variables.home.empty()) {
        variables.home = HomeFromUserDatabase();
    }
    return variables;
}

FoundPrefix FindWinePrefix(const std::vector<std::string>& programPaths,
                           const PrefixVariables& variables) {
    FoundPrefix found;
    const std::string variable = WithoutTrailingSlashes(variables.winePrefix);
    for (const std::string& path : programPaths) {
        found.prefix = PrefixAlong(path);
        if (!found.prefix.empty()) {
            found.rule = PrefixRule::ProgramFolder;
            if (!variable.empty() && !SamePath(variable, found.prefix)) {
                found.unusedVariable = variable;
            }
            return found;
        }
    }
    if (!variable.empty()) {
        found.prefix = variable;
        found.rule = PrefixRule::Variable;
        return found;
    }
    if (!variables.home.empty()) {
        const std::string home = WithoutTrailingSlashes(variables.home);
        found.prefix = PathIn(home, ".wine");
        found.rule = PrefixRule::HomeFolder;
    }
    return found;
}

FoundPrefix FindWinePrefix(const std::vector<std::string>& programPaths) {
    return FindWinePrefix(programPaths, CurrentPrefixVariables());
}

}  // namespace platform
