/*
 * Checks, case by case, which Wine program PlanStartWith reports for a prefix and which program it
 * puts first in the command. Each case lays out a fake home folder, with the launcher records and
 * runner programs it needs, and writes stub programs into a fake PATH folder. The plan's first
 * command word and its wine path are then compared against paths below a fresh temporary folder.
 * The helper lambdas write the Lutris game record and the Bottles bottle record that the plan
 * reads, and they add a runner's wine program only when the case needs one.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/SimulatorStart.h"
#include "platform/posix/start/Start.h"

// The Wine program a start runs the simulator with (SimulatorStart::wine): the command's own,
// and for a launcher's own command the runner the launcher runs it with, so that its folder
// can tell whether it has a 32-bit part. Nothing is started.

namespace fs = std::filesystem;

TEST(StartWine, IsTheCommandsOwnOrTheRunnerOfTheLaunchersCommand) {
    struct Case {
        const char* what;
        // Lays the home folder out under `home`; returns the prefix.
        std::function<std::string(const std::string& home)> layOut;
        // Names of stub programs written into the test's bin folder, which is given to the plan as
        // PATH.
        std::vector<std::string> onPath;
        std::string command;  // its first word, below the test's folder
        std::string wine;     // below the test's folder; empty: none known
    };
    // A stub is a shell script with mode 0755, so it counts as a runnable program; its body does
    // nothing because nothing is started.
    const auto program = [](const std::string& path) {
        WriteBytes(path, "#!/bin/sh\n");
        chmod(path.c_str(), 0755);
    };
    // The record's exe and prefix match the prefix and simulator path the loop passes to
    // PlanStartWith. The version names the runner's folder, and with runner false no wine program
    // is written there.
    const auto lutrisGame = [&](const std::string& version, bool runner) {
        return [=](const std::string& home) {
            const std::string prefix = home + "/Games/fs9";
            WriteBytes(home + "/.config/lutris/games/fs9-1700000000.yml",
                       "game:\n  exe: " + prefix + "/drive_c/FS9/fs9.exe\n  prefix: " + prefix +
                           "\nwine:\n  version: " + version + "\n");
            if (runner) {
                program(home + "/.local/share/lutris/runners/wine/" + version + "/bin/wine");
            }
            return prefix;
        };
    };
    const auto bottle = [&](const std::string& data, const std::string& runner) {
        return [=](const std::string& home) {
            const std::string prefix = home + "/" + data + "/bottles/FS9";
            WriteBytes(prefix + "/bottle.yml", "Name: FS9\nRunner: " + runner + "\n");
            // In these cases, runners named with the sys- prefix get no folder of their own:
            // caffe-7.20 gets runners/caffe-7.20/bin/wine, while sys-wine-9.0 gets nothing.
            if (runner.rfind("sys-", 0) != 0) {
                program(home + "/" + data + "/runners/" + runner + "/bin/wine");
            }
            return prefix;
        };
    };
    // The two Bottles data folders the cases use, the native one and the Flatpak's one under
    // .var/app; the bottle helper joins each to home.
    const std::string native = ".local/share/bottles";
    const std::string flatpak = ".var/app/com.usebottles.bottles/data/bottles";
    const Case cases[] = {
        {"the wine on PATH",
         [](const std::string& home) { return home + "/.wine"; },
         {"wine"},
         "bin/wine",
         "bin/wine"},
        {"Lutris's command: the game's runner",
         lutrisGame("lutris-7.2-2-x86_64", true),
         {"lutris", "wine"},
         "bin/lutris",
         "home/.local/share/lutris/runners/wine/lutris-7.2-2-x86_64/bin/wine"},
        {"Lutris's command, the runner not fetched yet: not known",
         lutrisGame("lutris-7.2-2-x86_64", false),
         {"lutris", "wine"},
         "bin/lutris",
         ""},
        {"Lutris's command, the system's Wine",
         lutrisGame("system", false),
         {"lutris", "wine"},
         "bin/lutris",
         "bin/wine"},
        {"bottles-cli: the bottle's runner",
         bottle(native, "caffe-7.20"),
         {"bottles-cli", "wine"},
         "bin/bottles-cli",
         "home/" + native + "/runners/caffe-7.20/bin/wine"},
        {"bottles-cli, a system runner",
         bottle(native, "sys-wine-9.0"),
         {"bottles-cli", "wine"},
         "bin/bottles-cli",
         "bin/wine"},
        {"the Flatpak's command: the bottle's runner",
         bottle(flatpak, "soda-7.0-9"),
         {"flatpak", "wine"},
         "bin/flatpak",
         "home/" + flatpak + "/runners/soda-7.0-9/bin/wine"},
        {"the Flatpak's command, its own system runner: not known",
         bottle(flatpak, "sys-wine-9.0"),
         {"flatpak", "wine"},
         "bin/flatpak",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // Each case builds a fresh home inside its own temporary folder, so no layout carries over
        // into the next case.
        const std::string prefix = c.layOut(dir / "home");
        for (const std::string& name : c.onPath) {
            program(dir / ("bin/" + name));
        }
        // Home and PATH both point into the temporary folder, so lookups made through them find
        // only the case's layout.
        platform::StartVariables variables;
        variables.home = dir / "home";
        variables.path = dir / "bin";

        const platform::SimulatorStart start =
            platform::PlanStartWith(prefix, prefix + "/drive_c/FS9/fs9.exe", variables);

        ASSERT_FALSE(start.command.empty());
        EXPECT_EQ(start.command[0], dir / c.command);
        // An empty expected wine means no wine is known, so the comparison is made with an empty
        // string rather than with a path under dir.
        EXPECT_EQ(start.wine, c.wine.empty() ? "" : dir / c.wine);
    }
}
