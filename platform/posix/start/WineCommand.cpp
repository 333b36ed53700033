/*
 * Builds SimulatorStart values whose command is the Wine program followed by the simulator's
 * program. At planning time it checks that the Wine is there; a missing Wine sets the start's
 * problem instead of falling back to another Wine.
 */
#include "platform/posix/start/WineCommand.h"

#include <cerrno>
#include <filesystem>

#include "platform/posix/ProgramSearch.h"

namespace platform {

namespace {

// The start of `program` in `prefix` with `wine`, chosen by rule `from`, as yet without a
// problem.
SimulatorStart UncheckedWineStart(const std::string& wine, const std::string& prefix,
                                  const std::string& program, const std::string& from) {
    SimulatorStart start;
    start.program = program;
    start.command = {wine, program};
    start.from = from;
    start.winePrefix = prefix;
    start.wine = wine;
    return start;
}

}  // namespace

SimulatorStart StartWithWine(const std::string& wine, const std::string& prefix,
                             const std::string& program, const std::string& from,
                             const std::string& missing) {
    SimulatorStart start = UncheckedWineStart(wine, prefix, program, from);
    std::error_code error;
    // exists follows symlinks and returns false on an error, so a dangling link or an error on the
    // way both count as missing.
    if (!std::filesystem::exists(wine, error)) {
        start.problem = Status::FileError(wine, ENOENT, FailureKind::NotFound, missing);
    }
    return start;
}

SimulatorStart StartWithWineOnPath(const std::string& name, const std::string& prefix,
                                   const std::string& program, const StartVariables& variables,
                                   const std::string& from, const std::string& missing,
                                   const std::string& notFound) {
    // The name is looked up on the PATH in `variables`, not the process's own, and a found Wine is
    // then checked once more by StartWithWine.
    const std::string wine = FindProgram(name, variables.path);
    if (!wine.empty()) {
        return StartWithWine(wine, prefix, program, from, missing);
    }
    // The command keeps the bare name, while wine is left empty.
    SimulatorStart start = UncheckedWineStart(name, prefix, program, from);
    start.wine.clear();  // there is none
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

}  // namespace platform
