#include "platform/posix/Paths.h"

#include <algorithm>
#include <filesystem>

namespace platform {

namespace {

namespace fs = std::filesystem;

// `path` without "." and ".." parts and without a trailing "/", as written.
fs::path Normal(const std::string& path) {
    fs::path normal = fs::path(path).lexically_normal();
    // "/games/fs9/" and "/games/fs9" name one folder.
    if (!normal.has_filename() && normal.has_relative_path()) {
        normal = normal.parent_path();
    }
    return normal;
}

// `path` with its symbolic links followed as far as it exists; as written past that.
fs::path Followed(const std::string& path) {
    std::error_code error;
    fs::path followed = fs::weakly_canonical(path, error);
    return error ? fs::path(path).lexically_normal() : followed;
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

bool SamePath(const std::string& a, const std::string& b) {
    return SameFile(a, b) || Normal(a) == Normal(b);
}

void AddOnce(std::vector<std::string>& paths, const std::string& path) {
    if (std::none_of(paths.begin(), paths.end(),
                     [&](const std::string& known) { return SamePath(known, path); })) {
        paths.push_back(path);
    }
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

std::string PathIn(const std::string& folder, const std::string& name) {
    return (folder == "/" ? "" : folder) + "/" + name;
}

bool LiesIn(const std::string& path, const std::string& folder) {
    const fs::path relative = Followed(path).lexically_relative(Followed(folder));
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace platform
