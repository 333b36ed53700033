#include "platform/posix/start/Start.h"

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <utility>

#include "platform/posix/Paths.h"
#include "platform/posix/start/Records.h"
#include "platform/posix/start/WineCommand.h"

// Lutris keeps a record of each game, "<slug>-<number>.yml", in the folder games/ of its
// configuration folder (~/.config/lutris, or ~/.local/share/lutris in later versions):
//
//     game:
//       exe: /home/pilot/Games/fs9/drive_c/FS9/fs9.exe   (or relative to the prefix)
//       prefix: /home/pilot/Games/fs9
//     wine:
//       version: lutris-7.2-2-x86_64
//
// A game that names no Wine version runs with the default of runners/wine.yml beside
// games/ (the same "wine: version:"); "system" is the `wine` on PATH, any other version
// the runner ~/.local/share/lutris/runners/wine/<version>/bin/wine.
//
// LutrisStart (Start.h): how Lutris starts `program` in `prefix`, when a game of Lutris has that
// Wine prefix; none otherwise. Of several such games, the one whose executable is `program`, else
// the first by name. Through `lutris lutris:rungame/<slug>` where the `lutris` command is installed
// and the game's executable is `program`; else with the game's Wine. A game and a default that name
// no version: the `wine` on PATH.

namespace platform {

namespace {

namespace fs = std::filesystem;

// One game's record, as far as a start needs it.
struct Game {
    std::string slug;
    std::string prefix;
    std::string exe;         // absolute; empty when the record names none
    std::string version;     // empty when the record names none
    std::string customWine;  // the Wine of version "custom"
};

// Lutris's configuration folders, the older first.
std::vector<std::string> ConfigFolders(const std::string& home) {
    return {home + "/.config/lutris", home + "/.local/share/lutris"};
}

// "quake-darkplaces-1690000000.yml" -> "quake-darkplaces".
std::string SlugOf(const fs::path& record) {
    std::string stem = record.stem().string();
    const size_t dash = stem.rfind('-');
    if (dash != std::string::npos && dash + 1 < stem.size() &&
        std::all_of(stem.begin() + static_cast<long>(dash) + 1, stem.end(),
                    [](char c) { return c >= '0' && c <= '9'; })) {
        stem.resize(dash);
    }
    return stem;
}

// The games whose records can be read and name a prefix, in the order of their records.
std::vector<Game> Games(const std::string& home) {
    std::vector<Game> games;
    for (const std::string& folder : ConfigFolders(home)) {
        std::vector<fs::path> records;
        std::error_code error;
        for (fs::directory_iterator entry(folder + "/games", error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->path().extension() == ".yml") {
                records.push_back(entry->path());
            }
        }
        std::sort(records.begin(), records.end());
        for (const fs::path& record : records) {
            const std::optional<YamlValues> values = ReadYamlRecord(record.string());
            if (!values) {
                continue;
            }
            Game game;
            game.slug = SlugOf(record);
            game.prefix = RecordedPath(values->Get({"game", "prefix"}).value_or(""), home);
            if (game.prefix.empty()) {
                continue;
            }
            const std::string exe = values->Get({"game", "exe"}).value_or("");
            if (!exe.empty()) {
                game.exe = exe.front() == '/' || exe.front() == '~' ? RecordedPath(exe, home)
                                                                    : game.prefix + "/" + exe;
            }
            game.version = values->Get({"wine", "version"}).value_or("");
            game.customWine =
                RecordedPath(values->Get({"wine", "custom_wine_path"}).value_or(""), home);
            games.push_back(std::move(game));
        }
    }
    return games;
}

// The default of runners/wine.yml, with its custom Wine; empty when none names one.
std::pair<std::string, std::string> DefaultVersion(const std::string& home) {
    for (const std::string& folder : ConfigFolders(home)) {
        const std::optional<YamlValues> values = ReadYamlRecord(folder + "/runners/wine.yml");
        if (!values) {
            continue;
        }
        const std::string version = values->Get({"wine", "version"}).value_or("");
        if (!version.empty()) {
            return {version,
                    RecordedPath(values->Get({"wine", "custom_wine_path"}).value_or(""), home)};
        }
    }
    return {};
}

}  // namespace

std::optional<SimulatorStart> LutrisStart(const std::string& prefix, const std::string& program,
                                          const StartVariables& variables) {
    std::optional<Game> chosen;
    bool runsProgram = false;
    for (Game& game : Games(variables.home)) {
        if (!SamePath(game.prefix, prefix)) {
            continue;
        }
        const bool runs = !game.exe.empty() && SamePath(game.exe, program);
        if (!chosen || (runs && !runsProgram)) {
            chosen = std::move(game);
            runsProgram = runs;
        }
    }
    if (!chosen) {
        return std::nullopt;
    }

    // The game's Wine: the command when Lutris's own does not start it, else the runner
    // that Lutris's command runs it with.
    std::string version = chosen->version;
    std::string customWine = chosen->customWine;
    if (version.empty()) {
        std::tie(version, customWine) = DefaultVersion(variables.home);
    }
    SimulatorStart withWine;
    if (version.empty() || version == "system") {
        withWine = StartWithPathWine(prefix, program, variables, "lutris");
    } else if (version == "custom" && !customWine.empty()) {
        withWine = StartWithWine(customWine, prefix, program, "lutris",
                                 "Lutris's custom Wine for this prefix is missing");
    } else {
        withWine = StartWithWine(
            variables.home + "/.local/share/lutris/runners/wine/" + version + "/bin/wine", prefix,
            program, "lutris", "Lutris's Wine runner " + version + " for this prefix is missing");
    }

    const std::string lutris = LauncherCommand("lutris", variables);
    if (runsProgram && !lutris.empty()) {
        SimulatorStart start;
        start.program = program;
        start.command = {lutris, "lutris:rungame/" + chosen->slug};
        start.from = "lutris";
        // A runner that is missing Lutris fetches first: which it is, is not known.
        start.wine = withWine.problem ? withWine.wine : std::string();
        return start;
    }
    return withWine;
}

std::vector<std::string> LutrisPrefixes(const std::string& home) {
    std::vector<std::string> prefixes;
    for (const Game& game : Games(home)) {
        prefixes.push_back(game.prefix);
    }
    return prefixes;
}

}  // namespace platform
