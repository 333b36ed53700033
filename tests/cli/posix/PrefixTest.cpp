#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/CliFixture.h"

namespace fs = std::filesystem;

namespace {

// The lines of `where` up to the simulator's file: the prefix, how it was
// chosen, and the three folders.
std::string FolderLines(const CliResult& where) {
    return where.out.substr(0, where.out.find("fs9.exe:"));
}

// The "prefix:" and "prefix-from:" lines of `where`.
std::string PrefixLines(const CliResult& where) {
    const size_t second = where.out.find('\n', where.out.find('\n') + 1);
    return where.out.substr(0, second == std::string::npos ? second : second + 1);
}

// A copy of the pilot's prefix under folders with spaces, as a game launcher
// makes them, with redazo-cli installed beside the control sets.
struct LauncherPrefix {
    LauncherPrefix() {
        fs::create_directories(fs::path(prefix).parent_path());
        fs::copy(f.tree.Prefix(), prefix,
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        fs::copy_file(REDAZO_CLI_PATH, program);
    }

    CliFixture f;  // the original stays as another prefix
    TempDir dir;
    const std::string prefix = dir / "Steam Library/steamapps/compatdata/2410/pfx";
    const std::string programDir = prefix + "/drive_c/FS9/Redazo";
    const std::string program = programDir + "/redazo-cli";
};

}  // namespace

// Started from a file manager, with no WINEPREFIX, the tool works in the prefix
// it lies in; WINEPREFIX naming another prefix does not lead it away.
TEST(Prefix, ThePrefixTheProgramLiesInWinsOverWineprefix) {
    LauncherPrefix l;
    const std::string settingsDir =
        l.prefix + "/dosdevices/c:/users/pilot/AppData/Roaming/Microsoft/FS9";
    const std::string settings = settingsDir + "/fs9.cfg";

    const CliResult where = RunCli({"where"}, {}, l.program);
    EXPECT_EQ(where.status, 0) << where.err;
    EXPECT_EQ(
        FolderLines(where),
        "prefix: " + l.prefix + "\nprefix-from: program folder\nprogram-dir: " + l.programDir +
            "\nsimulator-dir: " + l.prefix + "/drive_c/FS9\nsettings-dir: " + settingsDir + "\n");
    EXPECT_NE(where.out.find("fs9.cfg: present " + settings + "\n"), std::string::npos)
        << where.out;

    const std::string another = "WINEPREFIX=" + l.f.tree.Prefix();
    const auto untouched = l.f.Files();
    const CliResult applied = RunCli({"apply", "2"}, {another}, l.program);
    EXPECT_EQ(applied.status, 0) << applied.err;
    EXPECT_EQ(ReadBytes(settings), fixtures::kExpectedAfterSet2);
    EXPECT_EQ(l.f.Files(), untouched) << "the prefix WINEPREFIX names was changed";
}

// `where` names the rule that chose the prefix, and a WINEPREFIX passed over.
TEST(Prefix, WhereNamesTheRuleThatChoseIt) {
    LauncherPrefix l;
    const std::string other = l.f.tree.Prefix();
    const std::string home = l.dir / "home";
    struct Case {
        const char* what;
        std::string program;
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        std::string expected;
    };
    const Case cases[] = {
        {"in a prefix", l.program, {}, {}, "prefix: {pfx}\nprefix-from: program folder\n"},
        {"in a prefix, WINEPREFIX another",
         l.program,
         {},
         {"WINEPREFIX=" + other + "/"},
         "prefix: {pfx}\nprefix-from: program folder (WINEPREFIX=" + other +
             " names another prefix and is not used)\n"},
        {"in a prefix, WINEPREFIX the same",
         l.program,
         {},
         {"WINEPREFIX=" + l.prefix + "/"},
         "prefix: {pfx}\nprefix-from: program folder\n"},
        {"--prefix wins",
         l.program,
         {"--prefix", other},
         {"WINEPREFIX=" + l.prefix},
         "prefix: " + other + "\nprefix-from: --prefix\n"},
        {"in no prefix, WINEPREFIX",
         REDAZO_CLI_PATH,
         {"--program-dir", l.programDir},
         {"WINEPREFIX=" + other},
         "prefix: " + other + "\nprefix-from: WINEPREFIX\n"},
        {"in no prefix, no WINEPREFIX",
         REDAZO_CLI_PATH,
         {"--program-dir", l.programDir},
         {"HOME=" + home},
         "prefix: " + home + "/.wine\nprefix-from: home folder\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> arguments = c.arguments;
        arguments.push_back("where");
        std::string expected = c.expected;
        if (const size_t at = expected.find("{pfx}"); at != std::string::npos) {
            expected.replace(at, 5, l.prefix);
        }
        EXPECT_EQ(PrefixLines(RunCli(arguments, c.environment, c.program)), expected);
    }
}

// The simulator's folder lies on another disk and is linked into drive_c: the
// tool started through the link belongs to the prefix and works in the folder as
// the link names it, where it finds the simulator and the control sets.
TEST(Prefix, SimulatorFolderLinkedIntoDriveC) {
    CliFixture f;
    TempDir disk;
    const std::string linked = f.tree.SimulatorDir();
    const std::string real = disk / "Flight Simulator 9";
    fs::rename(linked, real);
    fs::create_directory_symlink(real, linked);
    fs::copy_file(REDAZO_CLI_PATH, real + "/Redazo/redazo-cli");
    const std::string expected =
        f.Expand("prefix: {prefix}\nprefix-from: program folder\nprogram-dir: ") + linked +
        "/Redazo\nsimulator-dir: " + linked + f.Expand("\nsettings-dir: {settings-dir}\n");

    const CliResult byLink = RunCli({"where"}, {}, f.tree.ProgramDir() + "/redazo-cli");
    EXPECT_EQ(byLink.status, 0) << byLink.err;
    EXPECT_EQ(FolderLines(byLink), expected);
    EXPECT_NE(byLink.out.find("fs9.exe: present"), std::string::npos) << byLink.out;

    // From a shell in the linked folder, which keeps the link's path in PWD. Files are
    // named as the folders are; `where` shows where the ones that exist really lie.
    const CliResult fromShell =
        RunCli({"apply", "2"}, {"PWD=" + f.tree.ProgramDir()}, "./redazo-cli", f.tree.ProgramDir());
    EXPECT_EQ(fromShell.status, 0) << fromShell.err;
    const std::string uires = linked + "/Uires";
    EXPECT_EQ(fromShell.out, f.Expand("backup: {backup}\napplied: ") + linked +
                                 "/Redazo/2.cfg -> " + f.tree.Settings() + "\nkept: " + uires +
                                 "/dlgsplash.bmp -> " + uires +
                                 "/dlgsplash.original.bmp\nsplash: " + linked +
                                 "/Redazo/2.bmp -> " + uires + "/dlgsplash.bmp\n");
    EXPECT_EQ(ReadBytes(f.tree.Settings()), fixtures::kExpectedAfterSet2);
    EXPECT_TRUE(fs::exists(real + "/Uires/dlgsplash.original.bmp"));

    // Started by its real path it lies in no prefix.
    const CliResult byRealPath =
        RunCli({"where"}, {"HOME=" + disk.path().string()}, real + "/Redazo/redazo-cli");
    EXPECT_EQ(PrefixLines(byRealPath),
              "prefix: " + disk.path().string() + "/.wine\nprefix-from: home folder\n");
}

// The program installed elsewhere and linked into the simulator's folder, as the Debian
// package's set-up lays it out: started by the link's path it works in the link's folder
// and prefix; started by its name alone, in its real folder.
TEST(Prefix, ProgramLinkedIntoTheSimulatorFolder) {
    CliFixture f;
    TempDir installed;
    const std::string program = installed / "redazo-cli";
    fs::copy_file(REDAZO_CLI_PATH, program);
    const std::string link = f.tree.ProgramDir() + "/redazo-cli";
    fs::create_symlink(program, link);

    const CliResult where = RunCli({"where"}, {}, link);
    EXPECT_EQ(where.status, 0) << where.err;
    EXPECT_EQ(FolderLines(where), f.Expand("prefix: {prefix}\nprefix-from: program folder\n"
                                           "program-dir: {program}\nsimulator-dir: "
                                           "{simulator-dir}\nsettings-dir: {settings-dir}\n"));

    const CliResult applied = RunCli({"apply", "2"}, {}, link);
    EXPECT_EQ(applied.status, 0) << applied.err;
    EXPECT_EQ(ReadBytes(f.tree.Settings()), fixtures::kExpectedAfterSet2);

    // Its first argument a bare name, as when found on PATH.
    const CliResult byName = RunCli({"where"}, {}, "redazo-cli", installed.path().string());
    EXPECT_NE(byName.out.find("program-dir: " + fs::canonical(installed.path()).string() + "\n"),
              std::string::npos)
        << byName.out << byName.err;
}
