/*
 * Checks FindWinePrefix in two modes. With no program paths it takes WINEPREFIX, else HOME's
 * .wine, else the account's home directory. With paths it first walks up from each program to the
 * nearest folder that holds a drive_c folder and a regular user.reg file. The result carries the
 * prefix, the PrefixRule that chose it, and unusedVariable: a WINEPREFIX that named a different
 * folder than the chosen one. The first test sets the variables through ScopedVariable, and the
 * second passes them in directly.
 */
#include "platform/posix/WinePrefix.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "posix/ScopedVariable.h"

// A program known by no path in a prefix: WINEPREFIX, else the home folder's ~/.wine.
TEST(WinePrefix, FromWineprefixElseFromTheHomeFolder) {
    // When HOME is unset or empty, the expected prefix comes from the account's entry in the
    // password database.
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string userHome = user->pw_dir;
    // A home of "/" is special-cased so the expectation is "/.wine" rather than "//.wine".
    const std::string userPrefix = (userHome == "/" ? "" : userHome) + "/.wine";

    struct Case {
        std::optional<std::string> wineprefix;
        std::optional<std::string> home;
        std::string expected;
    };
    const Case cases[] = {
        {"/opt/fs9 prefix", "/home/pilot", "/opt/fs9 prefix"},
        {"/opt/fs9/", "/home/pilot", "/opt/fs9"},
        {"", "/home/pilot", "/home/pilot/.wine"},  // set but empty counts as unset
        {std::nullopt, "/home/pilot/", "/home/pilot/.wine"},
        {std::nullopt, std::nullopt, userPrefix},
        {"", "", userPrefix},
    };
    // A trailing slash on WINEPREFIX or HOME is dropped, and an empty WINEPREFIX falls through to
    // HOME.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wineprefix.value_or("(unset)") + " " + c.home.value_or("(unset)"));
        // A nullopt value unsets the variable for this case only, and the previous value returns
        // when the scope ends.
        ScopedVariable wineprefix("WINEPREFIX", c.wineprefix);
        ScopedVariable home("HOME", c.home);
        // The empty path list forces the variable-based choice.
        EXPECT_EQ(platform::FindWinePrefix({}).prefix, c.expected);
    }
}

// The prefix the program file lies in wins over WINEPREFIX and ~/.wine; only a
// folder named exactly "drive_c" with "user.reg" beside it makes a prefix.
TEST(WinePrefix, FoundFromWhereTheProgramLies) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string steam = dir / "Steam Library/steamapps/compatdata/2410/pfx";
    const std::string other = dir / "other prefix";
    const std::string inner = steam + "/drive_c/backup/inner";
    // Four prefixes are made. `inner` sits inside steam's drive_c, to test nesting, and
    // drive_c_old is a prefix whose own name merely begins with drive_c.
    for (const std::string& prefix : {steam, other, inner, dir / "drive_c_old"}) {
        WriteBytes(prefix + "/user.reg", "WINE REGISTRY Version 2\n");
        fs::create_directories(prefix + "/drive_c");
    }
    // A user.reg that is a folder must not mark its parent as a prefix.
    fs::create_directories(dir / "folder registry/user.reg");
    // The link gives WINEPREFIX a second name for steam, which must not be reported as unused.
    fs::create_directory_symlink(steam, dir / "link to pfx");
    const std::string program = "/drive_c/Games/FS9/Redazo/redazo";
    const std::string inSteam = steam + program;
    const std::string inOther = other + program;
    const std::string outside = dir / "disk/FS9/Redazo/redazo";
    for (const std::string& file : {inSteam, inOther, outside}) {
        // Only the files' locations matter, not their contents.
        WriteBytes(file, "ELF");
    }

    struct Case {
        const char* what;
        std::vector<std::string> paths;
        std::string winePrefix;
        std::string home;
        std::string prefix;
        platform::PrefixRule rule;
        std::string unusedVariable;
    };
    using platform::PrefixRule;
    // unusedVariable is filled only when WINEPREFIX names a real other folder, as `other` does.
    // Naming the chosen prefix through a link or with a trailing slash leaves it empty. "other//"
    // reduces to `other`.
    const Case cases[] = {
        {"in a prefix under folders with spaces",
         {inSteam},
         "",
         "/home/pilot",
         steam,
         PrefixRule::ProgramFolder,
         ""},
        {"WINEPREFIX names another prefix",
         {inSteam},
         other + "/",
         "/home/pilot",
         steam,
         PrefixRule::ProgramFolder,
         other},
        {"WINEPREFIX names it with a trailing slash",
         {inSteam},
         steam + "/",
         "",
         steam,
         PrefixRule::ProgramFolder,
         ""},
        {"WINEPREFIX names it through a link",
         {inSteam},
         dir / "link to pfx",
         "",
         steam,
         PrefixRule::ProgramFolder,
         ""},
        {"in no prefix: WINEPREFIX",
         {outside},
         other + "//",
         "/home/pilot",
         other,
         PrefixRule::Variable,
         ""},
        {"in no prefix: the home folder",
         {outside},
         "",
         "/home/pilot/",
         "/home/pilot/.wine",
         PrefixRule::HomeFolder,
         ""},
        {"home folder at the root", {outside}, "", "/", "/.wine", PrefixRule::HomeFolder, ""},
        {"nothing known", {outside}, "", "", "", PrefixRule::None, ""},
        {"no path at all", {}, other, "", other, PrefixRule::Variable, ""},
        {"drive_c without user.reg beside it",
         {dir / "bare/drive_c/FS9/redazo"},
         "",
         "/home/pilot",
         "/home/pilot/.wine",
         PrefixRule::HomeFolder,
         ""},
        {"user.reg beside drive_c_old",
         {dir / "drive_c_old/FS9/redazo"},
         "",
         "/home/pilot",
         "/home/pilot/.wine",
         PrefixRule::HomeFolder,
         ""},
        {"a prefix folder named drive_c_old",
         {dir / "drive_c_old/drive_c/FS9/redazo"},
         "",
         "/home/pilot",
         dir / "drive_c_old",
         PrefixRule::ProgramFolder,
         ""},
        {"user.reg is a folder",
         {dir / "folder registry/drive_c/FS9/redazo"},
         "",
         "/home/pilot",
         "/home/pilot/.wine",
         PrefixRule::HomeFolder,
         ""},
        {"the program file itself named drive_c",
         {steam + "/drive_c"},
         "",
         "/home/pilot",
         "/home/pilot/.wine",
         PrefixRule::HomeFolder,
         ""},
        {"a prefix inside a prefix: the nearest",
         {inner + "/drive_c/FS9/redazo"},
         "",
         "",
         inner,
         PrefixRule::ProgramFolder,
         ""},
        {"a bare drive_c inside a prefix",
         {steam + "/drive_c/old/drive_c/FS9/redazo"},
         "",
         "",
         steam,
         PrefixRule::ProgramFolder,
         ""},
        {"started through a link into the prefix",
         {inSteam, outside},
         "",
         "/home/pilot",
         steam,
         PrefixRule::ProgramFolder,
         ""},
        {"its real path in the prefix",
         {outside, inSteam},
         "",
         "/home/pilot",
         steam,
         PrefixRule::ProgramFolder,
         ""},
        {"the first path's prefix wins",
         {inOther, inSteam},
         "",
         "",
         other,
         PrefixRule::ProgramFolder,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::FoundPrefix found =
            platform::FindWinePrefix(c.paths, platform::PrefixVariables{c.winePrefix, c.home});
        EXPECT_EQ(found.prefix, c.prefix);
        EXPECT_EQ(found.rule, c.rule);
        // For example, in the second case the program lies in steam while WINEPREFIX names
        // `other`. steam wins by ProgramFolder, and `other` is reported without its trailing
        // slash.
        EXPECT_EQ(found.unusedVariable, c.unusedVariable);
    }
}
