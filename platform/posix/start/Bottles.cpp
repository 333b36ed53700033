#include "platform/posix/start/Start.h"

#include <filesystem>

#include "platform/posix/Paths.h"
#include "platform/posix/start/Records.h"
#include "platform/posix/start/WineCommand.h"

// Bottles keeps each bottle, a Wine prefix, as a folder in bottles/ of its data folder
// (~/.local/share/bottles, or ~/.var/app/com.usebottles.bottles/data/bottles for the
// Flatpak), with its record bottle.yml in it:
//
//     Name: FS9
//     Path: FS9
//     Runner: caffe-9.7
//
// A runner is <data folder>/runners/<runner>/bin/wine; a runner named "sys-..." is the
// system's Wine, the `wine` on PATH.
//
// BottlesStart (Start.h): how Bottles starts `program` in `prefix`, when `prefix` is a bottle (it
// holds a bottle.yml that can be read); none otherwise. Through `bottles-cli run -b <bottle> -e
// <program>` where Bottles' command is installed (for a bottle of the Flatpak, through
// `flatpak run --command=bottles-cli com.usebottles.bottles`); else with the bottle's
// runner.

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr char kFlatpakApp[] = "com.usebottles.bottles";

std::string NativeData(const std::string& home) {
    return home + "/.local/share/bottles";
}

std::string FlatpakData(const std::string& home) {
    return home + "/.var/app/" + kFlatpakApp + "/data/bottles";
}

}  // namespace

std::optional<SimulatorStart> BottlesStart(const std::string& prefix, const std::string& program,
                                           const StartVariables& variables) {
    const std::optional<YamlValues> values = ReadYamlRecord(prefix + "/bottle.yml");
    if (!values) {
        return std::nullopt;
    }
    std::string name = values->Get({"Name"}).value_or("");
    if (name.empty()) {
        name = fs::path(prefix).lexically_normal().filename().string();
    }
    const std::string runner = values->Get({"Runner"}).value_or("");
    const bool flatpak = LiesIn(prefix, FlatpakData(variables.home));

    // The bottle's runner: the command when Bottles' own does not start it, else the Wine
    // that Bottles' command runs it with. A Flatpak's "sys-" runner is the Flatpak's own.
    const bool systemRunner = runner.empty() || runner.rfind("sys-", 0) == 0;
    const std::string data = flatpak ? FlatpakData(variables.home) : NativeData(variables.home);
    const SimulatorStart withWine =
        systemRunner
            ? StartWithPathWine(prefix, program, variables, "bottles")
            : StartWithWine(data + "/runners/" + runner + "/bin/wine", prefix, program, "bottles",
                            "the runner " + runner + " of bottle " + name + " is missing");

    const std::vector<std::string> run = {"run", "-b", name, "-e", program};
    const std::string command = LauncherCommand(flatpak ? "flatpak" : "bottles-cli", variables);
    if (!command.empty()) {
        SimulatorStart start;
        start.program = program;
        start.command = {command};
        if (flatpak) {
            start.command.insert(start.command.end(),
                                 {"run", "--command=bottles-cli", kFlatpakApp});
        }
        start.command.insert(start.command.end(), run.begin(), run.end());
        start.from = "bottles";
        if (withWine.problem && !(flatpak && systemRunner)) {
            start.wine = withWine.wine;
        }
        return start;
    }
    return withWine;
}

std::vector<std::string> BottlesPrefixes(const std::string& home) {
    std::vector<std::string> prefixes;
    for (const std::string& data : {NativeData(home), FlatpakData(home)}) {
        for (const std::string& bottle : FoldersIn(data + "/bottles")) {
            std::error_code error;
            if (fs::is_regular_file(bottle + "/bottle.yml", error)) {
                prefixes.push_back(bottle);
            }
        }
    }
    return prefixes;
}

}  // namespace platform
