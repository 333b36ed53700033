#include "platform/posix/LauncherStart.h"

#include <filesystem>

#include "platform/posix/BottlesRecords.h"
#include "platform/posix/LutrisRecords.h"
#include "platform/posix/PlayOnLinuxRecords.h"

namespace platform {

namespace {

// The start with the `wine` that WINE names: a path, or a name looked up on PATH, as a
// shell would run it.
SimulatorStart WineVariableStart(const std::string& wine, const std::string& prefix,
                                 const std::string& program, const StartVariables& variables) {
    constexpr char kFrom[] = "WINE";
    constexpr char kMissing[] = "the Wine that WINE names is missing";
    if (wine.find('/') != std::string::npos) {
        return StartWithWine(wine, prefix, program, kFrom, kMissing);
    }
    return StartWithWineOnPath(wine, prefix, program, variables, kFrom, kMissing,
                               "the Wine that WINE names is not found on PATH");
}

}  // namespace

SimulatorStart PlanSimulatorStart(const std::string& prefix, const std::string& program,
                                  const StartVariables& variables) {
    if (variables.wine) {
        return WineVariableStart(*variables.wine, prefix, program, variables);
    }
    if (!variables.home.empty()) {
        for (auto launcherStart : {LutrisStart, BottlesStart, PlayOnLinuxStart}) {
            if (std::optional<SimulatorStart> start = launcherStart(prefix, program, variables)) {
                return *start;
            }
        }
    }
    return StartWithPathWine(prefix, program, variables, "PATH");
}

std::vector<std::string> LauncherPrefixes(const std::string& home) {
    std::vector<std::string> prefixes;
    if (home.empty()) {
        return prefixes;
    }
    for (auto launcherPrefixes : {LutrisPrefixes, BottlesPrefixes, PlayOnLinuxPrefixes}) {
        for (const std::string& prefix : launcherPrefixes(home)) {
            std::error_code error;
            if (!std::filesystem::is_directory(prefix, error)) {
                continue;
            }
            AddOnce(prefixes, prefix);
        }
    }
    return prefixes;
}

}  // namespace platform
