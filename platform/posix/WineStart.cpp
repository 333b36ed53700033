#include "platform/posix/WineStart.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/posix/Paths.h"
#include "platform/posix/ProgramSearch.h"
#include "platform/posix/WinePrefix.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Larger than any launcher's record of one game or prefix.
constexpr std::streamsize kLargestRecord = 1 << 20;

// The search path the system uses when PATH is not set.
std::string DefaultSearchPath() {
    const size_t size = confstr(_CS_PATH, nullptr, 0);
    if (size == 0) {
        return "/usr/bin:/bin";
    }
    std::string path(size, '\0');
    confstr(_CS_PATH, path.data(), size);
    path.resize(size - 1);
    return path;
}

}  // namespace

StartVariables CurrentStartVariables() {
    StartVariables variables;
    const char* wine = std::getenv("WINE");
    if (wine && *wine) {
        variables.wine = wine;
    }
    variables.home = CurrentPrefixVariables().home;
    const char* path = std::getenv("PATH");
    variables.path = path ? path : DefaultSearchPath();
    return variables;
}

namespace {

// The start of `program` in `prefix` with `wine`, chosen by rule `from`, as yet without a
// problem.
SimulatorStart WineCommand(const std::string& wine, const std::string& prefix,
                           const std::string& program, const std::string& from) {
    SimulatorStart start;
    start.program = program;
    start.command = {wine, program};
    start.from = from;
    start.winePrefix = prefix;
    return start;
}

}  // namespace

SimulatorStart StartWithWine(const std::string& wine, const std::string& prefix,
                             const std::string& program, const std::string& from,
                             const std::string& missing) {
    SimulatorStart start = WineCommand(wine, prefix, program, from);
    std::error_code error;
    if (!fs::exists(wine, error)) {
        start.problem = Status::FileError(wine, ENOENT, FailureKind::NotFound, missing);
    }
    return start;
}

SimulatorStart StartWithWineOnPath(const std::string& name, const std::string& prefix,
                                   const std::string& program, const StartVariables& variables,
                                   const std::string& from, const std::string& missing,
                                   const std::string& notFound) {
    const std::string wine = FindProgram(name, variables.path);
    if (!wine.empty()) {
        return StartWithWine(wine, prefix, program, from, missing);
    }
    SimulatorStart start = WineCommand(name, prefix, program, from);
    start.problem = Status::FileError(name, ENOENT, FailureKind::NotFound, notFound);
    return start;
}

SimulatorStart StartWithPathWine(const std::string& prefix, const std::string& program,
                                 const StartVariables& variables, const std::string& from) {
    return StartWithWineOnPath("wine", prefix, program, variables, from,
                               "the wine found on PATH is missing", "not found on PATH");
}

std::string LauncherCommand(const std::string& name, const StartVariables& variables) {
    return FindProgram(name, variables.path);
}

std::string RecordedPath(const std::string& path, const std::string& home) {
    std::string expanded = path;
    if (path == "~" || path.rfind("~/", 0) == 0) {
        expanded = home + path.substr(1);
    }
    if (expanded.empty() || expanded.front() != '/') {
        return {};
    }
    return WithoutTrailingSlashes(expanded);
}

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

std::vector<std::string> FoldersIn(const std::string& folder) {
    std::vector<std::string> folders;
    std::error_code error;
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
