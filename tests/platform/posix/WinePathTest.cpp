/*
 * Checks WindowsToUnixPath, which maps a Windows path into a prefix through the prefix's
 * dosdevices drive link, matching each existing folder name without regard to case. The fixture
 * builds a prefix whose c: link leads to drive_c and whose e: link leads nowhere. The table covers
 * separators, dot components, components that do not exist yet, and forms with no drive root,
 * which all yield nullopt.
 */
#include "platform/posix/WinePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "TempDir.h"

namespace fs = std::filesystem;

TEST(WindowsToUnixPath, GoesThroughTheDriveLinkAndMatchesNamesIgnoringCase) {
    TempDir dir;
    const std::string prefix = dir / "prefix";
    fs::create_directories(prefix + "/drive_c/users/Pilot/AppData/Roaming");
    fs::create_directories(prefix + "/dosdevices");
    // The link target is relative to dosdevices, as a prefix's own drive links are, so it resolves
    // to the prefix's drive_c.
    fs::create_directory_symlink("../drive_c", prefix + "/dosdevices/c:");
    fs::create_directory_symlink("../nowhere", prefix + "/dosdevices/e:");
    // Expected paths keep the dosdevices/c: form rather than drive_c, so the result is built
    // through the link, not through its resolved target.
    const std::string roaming = prefix + "/dosdevices/c:/users/Pilot/AppData/Roaming";

    struct Case {
        std::string prefix;
        std::string windowsPath;
        std::optional<std::string> unixPath;
    };
    // Repeated and trailing backslashes collapse, forward slashes count as separators, and "." is
    // dropped while ".." removes one folder. For example, "pilot\.\Local\..\AppData" reduces to
    // "pilot/AppData".
    const Case cases[] = {
        {prefix, "C:\\users\\Pilot\\AppData\\Roaming", roaming},
        {prefix, "C:\\Users\\pilot\\APPDATA\\roaming", roaming},
        {prefix, "c:\\\\users\\\\pilot\\AppData\\Roaming\\\\", roaming},
        {prefix + "/", "C:/users/pilot\\.\\Local\\..\\AppData\\Roaming", roaming},
        {prefix, "C:\\users\\pilot\\AppData\\Roaming\\Microsoft\\FS9",
         roaming + "/Microsoft/FS9"},  // missing components kept as given
        {prefix, "C:\\..\\..\\users", prefix + "/dosdevices/c:/users"},  // not above the root
        {prefix, "C:", prefix + "/dosdevices/c:"},
        {prefix, "D:\\users\\pilot", std::nullopt},  // no link for the drive
        {prefix, "E:\\users\\pilot", std::nullopt},  // a link that leads nowhere
        {prefix, "C:users\\pilot", std::nullopt},    // relative to the drive's current folder
        {prefix, "\\users\\pilot", std::nullopt},
        {prefix, "\\\\server\\share\\pilot", std::nullopt},
        {prefix, "users\\pilot", std::nullopt},
        {prefix, "", std::nullopt},
        {"", "C:\\users", std::nullopt},
        {dir / "no-prefix", "C:\\users", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix + " " + c.windowsPath);
        std::optional<std::string> got = platform::WindowsToUnixPath(c.prefix, c.windowsPath);
        EXPECT_EQ(got, c.unixPath);
    }
    // Confirms the expected path really exists, so the case-insensitive matches above were
    // compared against a real folder.
    ASSERT_TRUE(fs::is_directory(roaming));
}
