/*
 * Chooses and runs the simulator's start. CurrentStartVariables reads the environment, and
 * PlanStartWith applies Start.h's rules to those variables through WineCommand.h. StartSimulator
 * runs the result through StartWatched, and LauncherPrefixes gathers the prefixes the launchers
 * list.
 */
#include "platform/posix/start/Start.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/PathResolver.h"
#include "platform/TestHook.h"
#include "platform/posix/Paths.h"
#include "platform/posix/WinePrefix.h"
#include "platform/posix/start/Watched.h"
#include "platform/posix/start/WineCommand.h"

namespace platform {

namespace {

// The search path the system uses when PATH is not set.
std::string DefaultSearchPath() {
    // confstr returns the size including its terminating NUL, or 0 when there is no value; the NUL
    // is written and then cut off by the resize below.
    const size_t size = confstr(_CS_PATH, nullptr, 0);
    if (size == 0) {
        return "/usr/bin:/bin";
    }
    std::string path(size, '\0');
    confstr(_CS_PATH, path.data(), size);
    path.resize(size - 1);
    return path;
}

// The start with the `wine` that WINE names: a path, or a name looked up on PATH, as a
// shell would run it.
SimulatorStart WineVariableStart(const std::string& wine, const std::string& prefix,
                                 const std::string& program, const StartVariables& variables) {
    constexpr char kFrom[] = "WINE";
    constexpr char kMissing[] = "the Wine that WINE names is missing";
    // A slash makes it a path, as in "/opt/proton/bin/wine" or "./wine"; a bare name such as
    // "wine-staging" is searched for on the PATH in `variables`.
    if (wine.find('/') != std::string::npos) {
        return StartWithWine(wine, prefix, program, kFrom, kMissing);
    }
    return StartWithWineOnPath(wine, prefix, program, variables, kFrom, kMissing,
                               "the Wine that WINE names is not found on PATH");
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
    // A PATH that is set but empty stays empty; only an unset one takes the system's default.
    variables.path = path ? path : DefaultSearchPath();
    return variables;
}

SimulatorStart PlanStartWith(const std::string& prefix, const std::string& program,
                             const StartVariables& variables) {
    if (variables.wine) {
        return WineVariableStart(*variables.wine, prefix, program, variables);
    }
    // Without a home folder no launcher's records can be found, so the wine on PATH is used.
    // Otherwise the first launcher that returns a start wins, even a start that carries a problem.
    if (!variables.home.empty()) {
        for (auto launcherStart : {LutrisStart, BottlesStart, PlayOnLinuxStart}) {
            if (std::optional<SimulatorStart> start = launcherStart(prefix, program, variables)) {
                return *start;
            }
        }
    }
    return StartWithPathWine(prefix, program, variables, "PATH");
}

SimulatorStart PlanSimulatorStart(const std::string& prefix, const std::string& program) {
    // The command uses ResolvePath's form of `program`, while start.program is set back to the
    // form the caller gave.
    SimulatorStart start = PlanStartWith(prefix, ResolvePath(program), CurrentStartVariables());
    start.program = program;
    return start;
}

StartOutcome StartSimulator(const SimulatorStart& start, const std::function<void()>& onRunning) {
    if (!start.problem) {
        return StartOutcome{start.problem};
    }
    StartOutcome started = StartWatched(start.command, start.winePrefix, kStartWatch, onRunning);
    if (started.status) {
        (void)CallTestHook("simulator.started", start.program);
    }
    return started;
}

std::vector<std::string> LauncherPrefixes(const std::string& home) {
    std::vector<std::string> prefixes;
    if (home.empty()) {
        return prefixes;
    }
    for (auto launcherPrefixes : {LutrisPrefixes, BottlesPrefixes, PlayOnLinuxPrefixes}) {
        for (const std::string& prefix : launcherPrefixes(home)) {
            std::error_code error;
            if (std::filesystem::is_directory(prefix, error)) {
                // A prefix that a launcher lists but that is no longer a folder is dropped.
                AddOnce(prefixes, prefix);
            }
        }
    }
    return prefixes;
}

}  // namespace platform
