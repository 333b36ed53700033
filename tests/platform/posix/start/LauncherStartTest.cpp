/*
 * Checks how PlanStartWith chooses the Wine, or a launcher's own command, that starts the
 * simulator in a prefix, and that StartSimulator then runs exactly the planned command. The choice
 * rests on the launchers' record files laid out under a test home. Home owns a temporary folder
 * with a home, a bin folder that serves as PATH, and a record file. Each case's layOut builds the
 * records and runners and returns the prefix, and Expand fills {home}, {bin}, {prefix} and {fs9}
 * into the expectations. Two more tests cover a program that exists but cannot be executed, and
 * the list of prefixes the launchers made.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "platform/SimulatorStart.h"
#include "platform/posix/start/Start.h"
#include "posix/ScopedVariable.h"

// How the simulator is started in a Wine prefix that a launcher made, decided from the
// launcher's records laid out by hand in a home folder of the test's own, and then started
// for real: every program a start may run (wine, a launcher's runner, lutris, bottles-cli,
// flatpak) is a stand-in that records how it was run.

namespace fs = std::filesystem;

namespace {

// A pilot's home folder with the launchers' records, and a folder for PATH.
struct Home {
    // `dir` is declared first, so it is built before the three paths that are initialised from it.
    TempDir dir;
    std::string home = dir / "home";
    std::string bin = dir / "bin";
    std::string record = dir / "record";

    // A stand-in program at `path`: it writes the path it was run by, its arguments and its
    // WINEPREFIX into the record, one a line (whole, then renamed, so a reader never sees
    // half of it).
    void Program(const std::string& path) const {
        // "$0" and each "$@" word go on lines of their own. ${WINEPREFIX-(unset)} prints "(unset)"
        // only when the variable is unset, and an empty line when it is set but empty. The mv is a
        // rename within one folder, which is why a waiting reader never sees a partial record.
        WriteBytes(path,
                   "#!/bin/sh\n{ printf '%s\\n' \"$0\" \"$@\"; printf 'WINEPREFIX=%s\\n' "
                   "\"${WINEPREFIX-(unset)}\"; } > '" +
                       record + ".tmp' && mv '" + record + ".tmp' '" + record + "'\n");
        chmod(path.c_str(), 0755);
    }
    // A prefix at `path` (below the home folder) with the simulator in it.
    std::string Prefix(const std::string& below) const {
        const std::string prefix = home + "/" + below;
        WriteBytes(prefix + "/user.reg", "WINE REGISTRY Version 2\n");
        // The simulator file needs only to exist at the expected path; its two bytes are never
        // run.
        WriteBytes(prefix + "/drive_c/FS9/fs9.exe", "MZ");
        return prefix;
    }
    void File(const std::string& below, const std::string& text) const {
        WriteBytes(home + "/" + below, text);
    }

    // The record of the last start; waits a while for the detached stand-in.
    std::string Recorded() const {
        // Waits at most 2000 times 10 ms, about 20 seconds, because the started program is
        // detached and may not have written yet.
        for (int i = 0; i < 2000 && !fs::exists(record); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The placeholder matches no expected record, so a start that ran nothing fails the
        // comparison instead of hanging.
        return fs::exists(record) ? ReadBytes(record) : "(nothing ran)";
    }
};

// A Lutris game's record, as Lutris writes it.
std::string LutrisGame(const std::string& prefix, const std::string& exe,
                       const std::string& version) {
    std::string text =
        "game:\n  arch: win64\n  exe: " + exe + "\n  prefix: " + prefix + "\nsystem: {}\n";
    // An empty version leaves out the whole wine section, so the game names no runner and the plan
    // must fall back on a default.
    if (!version.empty()) {
        text += "wine:\n  version: " + version + "\n";
    }
    return text;
}

// A bottle's record, as Bottles writes it.
std::string Bottle(const std::string& runner) {
    // The bottle's Name, "FS9 Bottle", holds a space and differs from its folder, FS9-Bottle. The
    // expected bottles-cli command uses the Name.
    return "Arch: win64\nCustom_Path: false\nEnvironment: Gaming\nInstalled_Dependencies:\n"
           "- d3dx9\nName: FS9 Bottle\nParameters:\n  dxvk: true\nPath: FS9-Bottle\nRunner: " +
           runner + "\n";
}

// All three folders are relative to the home folder and end in a slash, so callers append to them
// directly.
constexpr char kLutrisRunners[] = ".local/share/lutris/runners/wine/";
constexpr char kBottles[] = ".local/share/bottles/";
constexpr char kFlatpakBottles[] = ".var/app/com.usebottles.bottles/data/bottles/";

// `text` with {home}, {bin}, {prefix} and {fs9} put in.
std::string Expand(std::string text, const Home& h, const std::string& prefix) {
    const std::pair<const char*, std::string> names[] = {
        {"{home}", h.home},
        {"{bin}", h.bin},
        {"{prefix}", prefix},
        {"{fs9}", prefix + "/drive_c/FS9/fs9.exe"}};
    for (const auto& [name, value] : names) {
        // The next search starts after the inserted value, so a value that itself contains the
        // name is not replaced again and the loop ends.
        for (size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + value.size())) {
            text.replace(at, std::string(name).size(), value);
        }
    }
    return text;
}

}  // namespace

TEST(LauncherStart, StartsAsTheLauncherThatMadeThePrefixStartsIt) {
    struct Case {
        const char* what;
        // Lays out the records and the runners; returns the prefix.
        std::function<std::string(const Home&)> layOut;
        std::vector<std::string> onPath;  // the programs PATH holds
        std::optional<std::string> wine;  // WINE
        std::string from;
        std::string command;  // the words joined by spaces
        // When false, the expected record shows the environment's "/our/prefix", which proves the
        // launcher's command is left to set the prefix itself.
        bool winePrefix;      // the command is given WINEPREFIX (else keeps the environment's)
        std::string problem;  // why the start cannot be made; empty when it can
    };
    // Builds a layOut for one game record file. The lutris command's game name is that file name
    // without its final dash-separated part and ".yml", as the expectations show. Every such
    // layout installs only the lutris-7.2-2-x86_64 runner.
    const auto lutrisGame = [](const char* file, const std::string& version,
                               const char* exe = "{prefix}/drive_c/FS9/fs9.exe") {
        return [=](const Home& h) {
            const std::string prefix = h.Prefix("Games/fs9");
            h.File(std::string(".config/lutris/games/") + file,
                   Expand(LutrisGame("{prefix}", exe, version), h, prefix));
            h.Program(h.home + "/" + kLutrisRunners + "lutris-7.2-2-x86_64/bin/wine");
            return prefix;
        };
    };
    const std::string lutrisRunner = std::string("{home}/") + kLutrisRunners;
    // `data` selects the native or the Flatpak data folder. Only the caffe-7.20 runner is
    // installed, so any other runner name is missing unless it names the system's Wine.
    const auto bottle = [](const char* data, const std::string& runner) {
        return [=](const Home& h) {
            const std::string prefix = h.Prefix(std::string(data) + "bottles/FS9-Bottle");
            h.File(std::string(data) + "bottles/FS9-Bottle/bottle.yml", Bottle(runner));
            h.Program(h.home + "/" + data + "runners/caffe-7.20/bin/wine");
            return prefix;
        };
    };
    // Both linux-x86 and linux-amd64 Wines of version 4.0 are installed. The record's ARCH picks
    // between them, and a record with no VERSION uses the system's Wine.
    const auto playOnLinux = [](const std::string& record) {
        return [=](const Home& h) {
            const std::string prefix = h.Prefix(".PlayOnLinux/wineprefix/FS9");
            h.File(".PlayOnLinux/wineprefix/FS9/playonlinux.cfg", record);
            h.Program(h.home + "/.PlayOnLinux/wine/linux-x86/4.0/bin/wine");
            h.Program(h.home + "/.PlayOnLinux/wine/linux-amd64/4.0/bin/wine");
            return prefix;
        };
    };
    const auto plain = [](const Home& h) { return h.Prefix(".wine"); };

    const Case cases[] = {
        {"a prefix of no launcher", plain, {"wine"}, {}, "PATH", "{bin}/wine {fs9}", true, ""},
        {"a prefix of no launcher, no wine on PATH",
         plain,
         {},
         {},
         "PATH",
         "wine {fs9}",
         true,
         "wine: not found on PATH"},
        {"WINE over a Lutris game",
         [&](const Home& h) {
             // WINE names an existing Wine and takes precedence over the Lutris record and the
             // lutris command on PATH.
             h.Program(h.home + "/opt/wine-9/bin/wine");
             return lutrisGame("fs9-1700000000.yml", "lutris-7.2-2-x86_64")(h);
         },
         {"wine", "lutris"},
         "{home}/opt/wine-9/bin/wine",
         "WINE",
         "{home}/opt/wine-9/bin/wine {fs9}",
         true,
         ""},
        {"WINE naming a wine that is not there: no other is tried",
         plain,
         {"wine"},
         "{home}/opt/none/wine",
         "WINE",
         "{home}/opt/none/wine {fs9}",
         true,
         "{home}/opt/none/wine: the Wine that WINE names is missing"},
        {"WINE naming a program on PATH",
         plain,
         {"wine", "wine-staging"},
         "wine-staging",
         "WINE",
         "{bin}/wine-staging {fs9}",
         true,
         ""},
        {"a Lutris game with its runner, no lutris command",
         lutrisGame("microsoft-flight-simulator-2004-1700000000.yml", "lutris-7.2-2-x86_64"),
         {"wine"},
         {},
         "lutris",
         lutrisRunner + "lutris-7.2-2-x86_64/bin/wine {fs9}",
         true,
         ""},
        {"a Lutris game whose executable is fs9.exe, through the lutris command",
         lutrisGame("microsoft-flight-simulator-2004-1700000000.yml", "lutris-7.2-2-x86_64"),
         {"wine", "lutris"},
         {},
         "lutris",
         "{bin}/lutris lutris:rungame/microsoft-flight-simulator-2004",
         false,
         ""},
        {"a Lutris game of another executable in the prefix: its runner, not the command",
         lutrisGame("fs9-setup-1700000000.yml", "lutris-7.2-2-x86_64",
                    "{prefix}/drive_c/FS9/setup.exe"),
         {"wine", "lutris"},
         {},
         "lutris",
         lutrisRunner + "lutris-7.2-2-x86_64/bin/wine {fs9}",
         true,
         ""},
        {"a Lutris game of fs9.exe beside one of another executable: the command",
         [&](const Home& h) {
             // The fs9 record has no version, and a second record in the same prefix names another
             // executable. The record whose exe is fs9.exe still gets the lutris command.
             const std::string prefix = lutrisGame("fs9-1700000001.yml", "")(h);
             h.File(".config/lutris/games/addon-1700000000.yml",
                    Expand(LutrisGame("{prefix}", "drive_c/FS9/addon.exe", ""), h, prefix));
             return prefix;
         },
         {"wine", "lutris"},
         {},
         "lutris",
         "{bin}/lutris lutris:rungame/fs9",
         false,
         ""},
        {"a Lutris game of the later layout, exe relative to its prefix given with ~/",
         [](const Home& h) {
             // The later record folder names the prefix with ~/ and a trailing slash and gives the
             // exe relative to it. Both must resolve to this prefix.
             const std::string prefix = h.Prefix("Games/fs9");
             h.File(".local/share/lutris/games/fs9-1700000000.yml",
                    LutrisGame("~/Games/fs9/", "drive_c/FS9/fs9.exe", ""));
             return prefix;
         },
         {"wine", "lutris"},
         {},
         "lutris",
         "{bin}/lutris lutris:rungame/fs9",
         false,
         ""},
        {"a Lutris game naming no version: the default of runners/wine.yml",
         [](const Home& h) {
             // No version in the game record and no lutris command on PATH, so the runner named by
             // runners/wine.yml is run directly.
             const std::string prefix = h.Prefix("Games/fs9");
             h.File(".local/share/lutris/games/fs9-1700000000.yml",
                    LutrisGame("~/Games/fs9", "drive_c/FS9/fs9.exe", ""));
             h.File(".local/share/lutris/runners/wine.yml",
                    "wine:\n  version: lutris-GE-Proton8-26-x86_64\n");
             h.Program(h.home + "/" + kLutrisRunners + "lutris-GE-Proton8-26-x86_64/bin/wine");
             return prefix;
         },
         {"wine"},
         {},
         "lutris",
         lutrisRunner + "lutris-GE-Proton8-26-x86_64/bin/wine {fs9}",
         true,
         ""},
        {"a Lutris game of the system's Wine",
         lutrisGame("fs9-1700000000.yml", "system"),
         {"wine"},
         {},
         "lutris",
         "{bin}/wine {fs9}",
         true,
         ""},
        {"a Lutris game whose runner is missing: no other Wine is tried",
         lutrisGame("fs9-1700000000.yml", "lutris-5.0-x86_64"),
         {"wine"},
         {},
         "lutris",
         lutrisRunner + "lutris-5.0-x86_64/bin/wine {fs9}",
         true,
         lutrisRunner + "lutris-5.0-x86_64/bin/wine: Lutris's Wine runner lutris-5.0-x86_64 "
                        "for this prefix is missing"},
        {"a Lutris game of another prefix, and a record that cannot be read",
         [](const Home& h) {
             // The other game's prefix is different. The fs9 record indents with tabs, which YAML
             // forbids, so it cannot be read and the plan falls back to PATH.
             const std::string prefix = h.Prefix("Games/fs9");
             h.File(".config/lutris/games/other-1700000000.yml",
                    LutrisGame(h.home + "/Games/other", "drive_c/x.exe", "lutris-7.2"));
             h.File(".config/lutris/games/fs9-1700000000.yml",
                    "game:\n\tprefix: " + prefix + "\nwine:\n\tversion: lutris-7.2\n");
             return prefix;
         },
         {"wine", "lutris"},
         {},
         "PATH",
         "{bin}/wine {fs9}",
         true,
         ""},
        {"a bottle, through bottles-cli",
         bottle(kBottles, "caffe-7.20"),
         {"wine", "bottles-cli"},
         {},
         "bottles",
         "{bin}/bottles-cli run -b FS9 Bottle -e {fs9}",
         false,
         ""},
        {"a bottle, no bottles-cli: its runner",
         bottle(kBottles, "caffe-7.20"),
         {"wine"},
         {},
         "bottles",
         std::string("{home}/") + kBottles + "runners/caffe-7.20/bin/wine {fs9}",
         true,
         ""},
        {"a bottle of the Flatpak, through flatpak",
         bottle(kFlatpakBottles, "caffe-7.20"),
         {"wine", "flatpak", "bottles-cli"},
         {},
         "bottles",
         "{bin}/flatpak run --command=bottles-cli com.usebottles.bottles run -b FS9 Bottle -e "
         "{fs9}",
         false,
         ""},
        {"a bottle of the Flatpak, no flatpak: its runner",
         bottle(kFlatpakBottles, "caffe-7.20"),
         {"wine", "bottles-cli"},
         {},
         "bottles",
         std::string("{home}/") + kFlatpakBottles + "runners/caffe-7.20/bin/wine {fs9}",
         true,
         ""},
        {"a bottle of the system's Wine",
         bottle(kBottles, "sys-wine-9.0"),
         {"wine"},
         {},
         "bottles",
         "{bin}/wine {fs9}",
         true,
         ""},
        {"a bottle whose runner is missing",
         bottle(kBottles, "soda-7.0-9"),
         {"wine"},
         {},
         "bottles",
         std::string("{home}/") + kBottles + "runners/soda-7.0-9/bin/wine {fs9}",
         true,
         std::string("{home}/") + kBottles +
             "runners/soda-7.0-9/bin/wine: the runner soda-7.0-9 of bottle FS9 Bottle is "
             "missing"},
        {"a PlayOnLinux prefix of 32 bits",
         playOnLinux("ARCH=x86\nVERSION=4.0\n"),
         {"wine"},
         {},
         "playonlinux",
         "{home}/.PlayOnLinux/wine/linux-x86/4.0/bin/wine {fs9}",
         true,
         ""},
        {"a PlayOnLinux prefix of 64 bits",
         playOnLinux("ARCH=amd64\r\nVERSION=4.0\r\n"),
         {"wine"},
         {},
         "playonlinux",
         "{home}/.PlayOnLinux/wine/linux-amd64/4.0/bin/wine {fs9}",
         true,
         ""},
        {"a PlayOnLinux prefix of the system's Wine",
         playOnLinux("ARCH=x86\n"),
         {"wine"},
         {},
         "playonlinux",
         "{bin}/wine {fs9}",
         true,
         ""},
        {"a PlayOnLinux prefix whose Wine is missing",
         playOnLinux("ARCH=x86\nVERSION=1.7.55\n"),
         {"wine"},
         {},
         "playonlinux",
         "{home}/.PlayOnLinux/wine/linux-x86/1.7.55/bin/wine {fs9}",
         true,
         "{home}/.PlayOnLinux/wine/linux-x86/1.7.55/bin/wine: PlayOnLinux's Wine 1.7.55 "
         "(linux-x86) for this prefix is missing"},
    };
    // A launcher's command sets WINEPREFIX itself: the one of our environment reaches it.
    const ScopedVariable ours("WINEPREFIX", "/our/prefix");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh Home per case, so no record or runner leaks from one case into the next.
        const Home h;
        const std::string prefix = c.layOut(h);
        // bin is created even when no program goes on PATH, so PATH names a real, empty folder.
        fs::create_directories(h.bin);
        for (const std::string& name : c.onPath) {
            h.Program(h.bin + "/" + name);
        }
        platform::StartVariables variables;
        if (c.wine) {
            // WINE may hold placeholders, so it is expanded against this case's home and prefix
            // before being passed.
            variables.wine = Expand(*c.wine, h, prefix);
        }
        variables.home = h.home;
        // PATH holds only the test's bin folder, so no program installed on the machine can be
        // picked.
        variables.path = h.bin;
        const std::string program = prefix + "/drive_c/FS9/fs9.exe";

        const platform::SimulatorStart start = platform::PlanStartWith(prefix, program, variables);

        EXPECT_EQ(start.from, c.from);
        EXPECT_EQ(platform::CommandText(start.command), Expand(c.command, h, prefix));
        // winePrefix is empty exactly when the launcher's own command is planned.
        EXPECT_EQ(start.winePrefix, c.winePrefix ? prefix : "");
        EXPECT_EQ(start.problem.message(), Expand(c.problem, h, prefix));

        const platform::Status started = platform::StartSimulator(start).status;
        // A plan that carries a problem must fail to start with that same message, and an empty
        // message means the start went ahead.
        EXPECT_EQ(started.message(), start.problem.message());
        if (started) {
            std::string expected;
            for (const std::string& word : start.command) {
                expected += word + "\n";
            }
            // The record's last line shows the prefix the plan set, or the environment's value
            // when the plan left it alone.
            expected += "WINEPREFIX=" + (c.winePrefix ? prefix : "/our/prefix") + "\n";
            EXPECT_EQ(h.Recorded(), expected);
        } else {
            // No record means nothing was run for a plan that had a problem.
            EXPECT_FALSE(fs::exists(h.record));
        }
    }
}

// The program a start runs is there but cannot be run: the start fails, and says why,
// before it returns.
TEST(LauncherStart, AStartWhoseProgramCannotRunFails) {
    struct Case {
        const char* what;
        std::string contents;
        unsigned mode;
        int error;
    };
    // A file without execute permission fails exec with EACCES. A non-script text file that is
    // executable fails with ENOEXEC.
    const Case cases[] = {
        {"no execute bit", "#!/bin/sh\n", 0644, EACCES},
        {"no program", "not a program\n", 0755, ENOEXEC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Home h;
        const std::string prefix = h.Prefix(".wine");
        const std::string wine = h.home + "/opt/wine";
        WriteBytes(wine, c.contents);
        chmod(wine.c_str(), c.mode);
        platform::StartVariables variables;
        variables.wine = wine;
        variables.home = h.home;

        const platform::SimulatorStart start =
            platform::PlanStartWith(prefix, prefix + "/drive_c/FS9/fs9.exe", variables);
        // Planning only needs the Wine named by WINE to exist, so the failure must come from the
        // start itself.
        ASSERT_TRUE(start.problem.ok());
        const platform::Status started = platform::StartSimulator(start).status;

        EXPECT_FALSE(started.ok());
        // The start reports the exec error number and the path of the program it tried.
        EXPECT_EQ(started.error(), c.error);
        EXPECT_EQ(started.path(), wine);
    }
}

// The prefixes the launchers made, where `redazo-cli locate` looks for the simulator too.
TEST(LauncherStart, ListsTheLaunchersPrefixes) {
    const Home h;
    const std::string lutris = h.Prefix("Games/fs9");
    const std::string lutrisLater = h.Prefix("Games/other");
    // Two records name one prefix, once with ~/ and a trailing slash and once by its full path. It
    // must be listed once, as the full path without the slash.
    h.File(".config/lutris/games/fs9-1700000000.yml",
           LutrisGame("~/Games/fs9/", "drive_c/FS9/fs9.exe", ""));
    h.File(".config/lutris/games/fs9-setup-1700000000.yml",
           LutrisGame(lutris, "drive_c/FS9/setup.exe", ""));
    // The gone prefix does not exist and the broken record cannot be read, so neither adds an
    // entry.
    h.File(".config/lutris/games/gone-1700000000.yml",
           LutrisGame(h.home + "/Games/gone", "x.exe", ""));
    h.File(".config/lutris/games/broken-1700000000.yml", "game: [\n\tprefix: /\n");
    h.File(".local/share/lutris/games/other-1700000000.yml", LutrisGame(lutrisLater, "x.exe", ""));
    const std::string bottle = h.Prefix(std::string(kBottles) + "bottles/FS9-Bottle");
    h.File(std::string(kBottles) + "bottles/FS9-Bottle/bottle.yml", Bottle("caffe-7.20"));
    // A prefix in the bottles folder without a bottle.yml is not listed.
    h.Prefix(std::string(kBottles) + "bottles/not-a-bottle");
    const std::string flatpak = h.Prefix(std::string(kFlatpakBottles) + "bottles/Other");
    h.File(std::string(kFlatpakBottles) + "bottles/Other/bottle.yml", Bottle("caffe-7.20"));
    const std::string pol = h.Prefix(".PlayOnLinux/wineprefix/FS9");

    // The expected order runs through the older Lutris record folder, then the later one, the
    // native bottles, the Flatpak bottles, and PlayOnLinux.
    EXPECT_EQ(platform::LauncherPrefixes(h.home),
              (std::vector<std::string>{h.home + "/Games/fs9", lutrisLater, bottle, flatpak, pol}));
    // A home folder that does not exist yields an empty list rather than an error.
    EXPECT_EQ(platform::LauncherPrefixes(h.dir / "nobody"), std::vector<std::string>{});
}
