#include "platform/PathParts.h"

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/PathPartsCases.h"

TEST(PathParts, OnlySlashesSeparateAndTheRootStaysRoot) {
    ExpectPathParts({
        {"/home/pilot/FS9/fs9.cfg", "/home/pilot/FS9", "fs9.cfg"},
        {"/fs9.cfg", "/", "fs9.cfg"},
        {"FS9/fs9.cfg", "FS9", "fs9.cfg"},
        {"fs9.cfg", ".", "fs9.cfg"},
        // A backslash or a colon is part of a Linux name.
        {"/mnt/c:/FS9\\fs9.cfg", "/mnt/c:", "FS9\\fs9.cfg"},
        {"C:fs9.cfg", ".", "C:fs9.cfg"},
    });
}

// A Windows path opens inside the Wine prefix through the drive's link; one that cannot
// be translated stays as it stands, so that nothing is found under it.
TEST(PathParts, WindowsPathsOpenThroughThePrefixsDriveLink) {
    TempDir dir;
    const std::string prefix = dir / "prefix";
    std::filesystem::create_directories(prefix + "/drive_c/users");
    std::filesystem::create_directories(prefix + "/dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", prefix + "/dosdevices/c:");

    EXPECT_EQ(platform::FromWindowsPath(prefix, "C:\\users\\FS9"),
              prefix + "/dosdevices/c:/users/FS9");
    EXPECT_EQ(platform::FromWindowsPath(prefix, "D:\\users\\FS9"), "D:\\users\\FS9");
}
