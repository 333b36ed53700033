/*
 * Turns the launchers' record files and folders into values, with every failure to read giving an
 * empty result, never an error.
 */
#include "platform/posix/start/Records.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/posix/Paths.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Larger than any launcher's record of one game or prefix.
constexpr std::streamsize kLargestRecord = 1 << 20;

}  // namespace

std::optional<std::string> ReadRecord(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(kLargestRecord) + 1, '\0');
    in.read(text.data(), kLargestRecord + 1);
    // A short read sets failbit, not badbit, so a smaller file is kept, and an empty one gives
    // empty text; reading one byte past kLargestRecord is what marks a larger file.
    if (in.bad() || in.gcount() > kLargestRecord) {
        return std::nullopt;
    }
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

std::optional<YamlValues> ReadYamlRecord(const std::string& path) {
    const std::optional<std::string> text = ReadRecord(path);
    if (!text) {
        return std::nullopt;
    }
    return YamlValues::Read(*text);
}

std::string RecordedPath(const std::string& path, const std::string& home) {
    std::string expanded = path;
    // With home "/home/a", "~/Games" becomes "/home/a/Games"; "~other/x" is not expanded and,
    // being relative, gives empty.
    if (path == "~" || path.rfind("~/", 0) == 0) {
        expanded = home + path.substr(1);
    }
    if (expanded.empty() || expanded.front() != '/') {
        return {};
    }
    return WithoutTrailingSlashes(expanded);
}

std::vector<std::string> FoldersIn(const std::string& folder) {
    std::vector<std::string> folders;
    std::error_code error;
    // An error opening or advancing the iterator ends the loop, keeping the folders already found.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code typeError;
        if (entry->is_directory(typeError)) {
            folders.push_back(entry->path().string());
        }
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

}  // namespace platform
