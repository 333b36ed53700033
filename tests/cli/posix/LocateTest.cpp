#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "cli/CliProcess.h"

// `redazo-cli locate` on Wine prefixes laid out by hand: FS9's folder as its setup
// recorded it in system.reg, else the folders of drive_c holding fs9.exe.

namespace fs = std::filesystem;

namespace {

// A text with each backslash doubled, as Wine writes key names and values in its files.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    }
    return escaped;
}

const std::string kView64 =
    "Software\\Wow6432Node\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";
const std::string kView32 = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";

// A Wine prefix as wineboot leaves it: drive_c, its link in dosdevices, the user's
// registry; the machine's registry only with what a case records.
struct LaidOutPrefix {
    explicit LaidOutPrefix(std::string root) : root(std::move(root)) {
        fs::create_directories(this->root + "/drive_c/users/pilot");
        fs::create_directories(this->root + "/dosdevices");
        fs::create_symlink("../drive_c", this->root + "/dosdevices/c:");
        WriteBytes(this->root + "/user.reg", "WINE REGISTRY Version 2\n");
    }

    // fs9.exe (under `name`) in the folder `below` drive_c.
    std::string Simulator(const std::string& below, const std::string& name = "fs9.exe") const {
        const std::string folder = root + "/drive_c/" + below;
        WriteBytes(folder + "/" + name, "MZ");
        return folder;
    }

    // system.reg of a prefix of kind `arch` with the value "EXE Path" of each key given.
    void Record(const std::vector<std::pair<std::string, std::string>>& values,
                const std::string& arch = "win64") const {
        std::string text =
            "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=" + arch + "\n";
        for (const auto& [key, value] : values) {
            text += "\n[" + Escaped(key) + "] 1700000000\n#time=1d9f0c0a0b0c0d0\n" +
                    "\"EXE Path\"=\"" + Escaped(value) + "\"\n\"Version\"=\"9.1\"\n";
        }
        WriteBytes(root + "/system.reg", text);
    }

    std::string root;
};

}  // namespace

TEST(Locate, FindsTheSimulatorFolderOfAPrefix) {
    TempDir dir;
    struct Case {
        const char* what;
        // Lays the prefix out; returns what locate prints: the folders, one a line.
        std::function<std::string(const LaidOutPrefix&, const std::string& elsewhere)> layOut;
        int status;
        std::string errorPart;  // a part of standard error; empty: none expected
    };
    const Case cases[] = {
        {"recorded in the 32-bit view of a 64-bit prefix, another fs9.exe elsewhere",
         [](const LaidOutPrefix& p, const std::string&) {
             const std::string folder =
                 p.Simulator("Program Files (x86)/Microsoft Games/Flight Simulator 9");
             p.Simulator("Backup of FS9");
             p.Record({{kView64, "C:\\Program Files (x86)\\Microsoft Games\\Flight Simulator 9"}});
             return folder + "\n";
         },
         0, ""},
        {"recorded in the key itself, as the path of FS9.EXE in other letter case",
         [](const LaidOutPrefix& p, const std::string&) {
             const std::string folder = p.Simulator("Games/Flight Simulator 9", "FS9.EXE");
             p.Record({{kView32, "c:\\GAMES\\flight simulator 9\\fs9.exe"}});
             return folder + "\n";
         },
         0, ""},
        {"a 32-bit prefix (win32): recorded in the key itself, under Program Files",
         [](const LaidOutPrefix& p, const std::string&) {
             const std::string folder =
                 p.Simulator("Program Files/Microsoft Games/Flight Simulator 9");
             p.Simulator("Backup of FS9");
             p.Record({{kView32, "C:\\Program Files\\Microsoft Games\\Flight Simulator 9"}},
                      "win32");
             return folder + "\n";
         },
         0, ""},
        {"recorded in both views alike, with a trailing backslash",
         [](const LaidOutPrefix& p, const std::string&) {
             const std::string folder = p.Simulator("FS9");
             p.Record({{kView64, "C:\\FS9\\"}, {kView32, "C:\\FS9"}});
             return folder + "\n";
         },
         0, ""},
        {"recorded on drive D:, which leads out of the prefix",
         [](const LaidOutPrefix& p, const std::string& elsewhere) {
             WriteBytes(elsewhere + "/FS9/fs9.exe", "MZ");
             fs::create_symlink(elsewhere, p.root + "/dosdevices/d:");
             p.Record({{kView64, "D:\\FS9"}});
             return elsewhere + "/FS9\n";
         },
         0, ""},
        {"recorded folders that hold no fs9.exe: drive_c is looked through",
         [](const LaidOutPrefix& p, const std::string&) {
             fs::create_directories(p.root + "/drive_c/Old FS9");
             p.Record({{kView64, "C:\\Old FS9"}, {kView32, "\\\\server\\FS9"}});
             return p.Simulator("New/FS9", "Fs9.Exe") + "\n";
         },
         0, "holds no fs9.exe"},
        {"a machine registry that is none: drive_c is looked through",
         [](const LaidOutPrefix& p, const std::string&) {
             WriteBytes(p.root + "/system.reg", "REGEDIT4\n");
             return p.Simulator("FS9") + "\n";
         },
         0, "not a Wine registry file"},
        {"nothing recorded, one fs9.exe",
         [](const LaidOutPrefix& p, const std::string&) {
             return p.Simulator("Program Files/Microsoft Games/Flight Simulator 9") + "\n";
         },
         0, ""},
        {"nothing recorded, two fs9.exe: both, one a line, and exit 2",
         [](const LaidOutPrefix& p, const std::string&) {
             const std::string second = p.Simulator("Program Files/FS9 second");
             const std::string first = p.Simulator("FS9");
             return first + "\n" + second + "\n";
         },
         2, "2 simulator folders found; name the one to use"},
        {"no fs9.exe but behind a link to the home folder: none, exit 1",
         [](const LaidOutPrefix& p, const std::string& elsewhere) {
             WriteBytes(elsewhere + "/Documents/FS9/fs9.exe", "MZ");
             fs::create_directory_symlink(elsewhere + "/Documents",
                                          p.root + "/drive_c/users/pilot/Documents");
             fs::create_directories(p.root + "/drive_c/windows/system32");
             WriteBytes(p.root + "/drive_c/windows/system32/fs9.exe.mui", "");
             return std::string();
         },
         1, "no simulator folder found (no folder holding fs9.exe) in "},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string root = dir / ("case " + std::to_string(++n));
        const LaidOutPrefix prefix(root + "/pfx");
        const std::string expected = c.layOut(prefix, root + "/elsewhere");
        const CliResult result = RunCli({"locate", "--prefix", prefix.root});
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_EQ(result.out, expected);
        if (c.errorPart.empty()) {
            EXPECT_EQ(result.err, "");
        } else {
            EXPECT_NE(result.err.find(c.errorPart), std::string::npos) << result.err;
        }
    }
}

// Without --prefix: WINEPREFIX and ~/.wine, each folder once.
TEST(Locate, LooksInWineprefixAndTheHomeFoldersPrefix) {
    TempDir dir;
    const std::string home = dir / "home";
    const LaidOutPrefix standard(home + "/.wine");
    const LaidOutPrefix other(dir / "Games/pfx");
    const std::string inStandard = standard.Simulator("FS9");
    // fs9.exe in a drive_c without the user's registry beside it: no Wine prefix.
    const std::string bare = dir / "bare";
    WriteBytes(bare + "/drive_c/FS9/fs9.exe", "MZ");

    struct Case {
        const char* what;
        std::vector<std::string> environment;
        int status;
        std::string out;
        std::string errorPart;
    };
    const Case cases[] = {
        {"~/.wine alone", {"HOME=" + home}, 0, inStandard + "\n", ""},
        {"WINEPREFIX names ~/.wine too",
         {"HOME=" + home, "WINEPREFIX=" + home + "/.wine/"},
         0,
         inStandard + "\n",
         ""},
        {"WINEPREFIX names a prefix without FS9",
         {"HOME=" + home, "WINEPREFIX=" + other.root},
         0,
         inStandard + "\n",
         ""},
        {"no prefix at all",
         {"HOME=" + dir.path().string(), "WINEPREFIX=" + dir.path().string() + "/none"},
         1,
         "",
         "in " + dir.path().string() + "/none (no Wine prefix: no drive_c), " +
             dir.path().string() + "/.wine (no Wine prefix: no drive_c)\n"},
        {"WINEPREFIX names a drive_c without user.reg beside it",
         {"HOME=" + dir.path().string(), "WINEPREFIX=" + bare},
         1,
         "",
         "in " + bare + " (no Wine prefix: no drive_c), "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CliResult result = RunCli({"locate"}, c.environment);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_EQ(result.out, c.out);
        EXPECT_NE(result.err.find(c.errorPart), std::string::npos) << result.err;
    }

    // FS9 in both: WINEPREFIX's comes first.
    const std::string inOther = other.Simulator("FS9");
    const CliResult both = RunCli({"locate"}, {"HOME=" + home, "WINEPREFIX=" + other.root});
    EXPECT_EQ(both.status, 2) << both.err;
    EXPECT_EQ(both.out, inOther + "\n" + inStandard + "\n");
}

// Without --prefix it also looks in the prefixes the launchers made: Lutris's games',
// Bottles' bottles and PlayOnLinux's, after WINEPREFIX and ~/.wine.
TEST(Locate, LooksInTheLaunchersPrefixesToo) {
    TempDir dir;
    const std::string home = dir / "home";
    const LaidOutPrefix game(dir / "Games/fs9");
    WriteBytes(home + "/.config/lutris/games/fs9-1700000000.yml",
               "game:\n  exe: drive_c/FS9/fs9.exe\n  prefix: " + game.root + "\n");
    const LaidOutPrefix bottle(home + "/.local/share/bottles/bottles/Office");
    WriteBytes(bottle.root + "/bottle.yml", "Name: Office\nRunner: caffe-7.20\n");
    const LaidOutPrefix pol(home + "/.PlayOnLinux/wineprefix/FS9");

    const CliResult none = RunCli({"locate"}, {"HOME=" + home});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find(" in " + home + "/.wine (no Wine prefix: no drive_c), " + game.root +
                            ", " + bottle.root + ", " + pol.root + "\n"),
              std::string::npos)
        << none.err;

    const std::string inGame = game.Simulator("FS9");
    const CliResult one = RunCli({"locate"}, {"HOME=" + home});
    EXPECT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, inGame + "\n");

    const std::string inPol = pol.Simulator("Program Files/FS9");
    const CliResult two = RunCli({"locate"}, {"HOME=" + home});
    EXPECT_EQ(two.status, 2) << two.err;
    EXPECT_EQ(two.out, inGame + "\n" + inPol + "\n");
}
