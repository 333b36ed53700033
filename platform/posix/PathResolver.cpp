#include "platform/PathResolver.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <string_view>

namespace platform {

namespace {

bool PathPresent(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

std::string Join(const std::string& folder, std::string_view name) {
    std::string joined = folder;
    if (!joined.empty() && joined.back() != '/') {
        joined += '/';
    }
    joined += name;
    return joined;
}

// The first entry of `folder` whose name equals `name` ignoring ASCII case.
bool FindIgnoringCase(const std::string& folder, const std::string& name, std::string& found) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) {
        return false;
    }
    bool matched = false;
    while (dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            matched = true;
            break;
        }
    }
    closedir(dir);
    return matched;
}

}  // namespace

std::string ResolvePath(const std::string& path) {
    if (path.empty() || PathPresent(path)) {
        return path;
    }
    std::string resolved = path.front() == '/' ? "/" : "";
    std::string_view rest = path;
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view component = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (component.empty()) {
            continue;
        }
        const std::string exact = Join(resolved, component);
        if (PathPresent(exact) || component == "." || component == "..") {
            resolved = exact;
            continue;
        }
        std::string found;
        if (FindIgnoringCase(resolved, std::string(component), found)) {
            resolved = Join(resolved, found);
            continue;
        }
        // Nothing of that name: the rest does not exist and keeps its names.
        resolved = exact;
        if (!rest.empty()) {
            resolved = Join(resolved, rest);
        }
        break;
    }
    if (path.back() == '/' && resolved.back() != '/') {
        resolved += '/';
    }
    return resolved;
}

}  // namespace platform
