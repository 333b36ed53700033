/*
 * Checks the path comparisons on a temporary tree that holds a folder link. SameFile compares by
 * the file a path names and is false when a path does not exist. SamePath also accepts paths that
 * are equal as written once repeated or trailing slashes and "." and ".." parts are folded, and it
 * keeps case. AddOnce adds a path only when no listed path is the same. LiesIn tests containment
 * through links. The string helpers are checked without touching the disk.
 */
#include "platform/posix/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"

namespace fs = std::filesystem;

// Paths are the same by the file they name where it exists, else as written.
TEST(Paths, CompareByIdentityElseAsWritten) {
    TempDir dir;
    const std::string prefix = dir / "Games/fs9";
    fs::create_directories(prefix);
    fs::create_directory_symlink(prefix, dir / "link");
    struct Case {
        std::string a;
        std::string b;
        bool sameFile;
        bool samePath;
    };
    // The third case is false by file because "other" does not exist, so its ".." cannot be
    // followed on disk. It is still true as written once "." and "other/.." are folded away. The
    // FS9 and fs9 case shows that case matters.
    const Case cases[] = {
        {prefix, dir / "link", true, true},
        {prefix, prefix + "/", true, true},
        {prefix, dir / "Games/./other/../fs9", false, true},  // no "other": as written
        {prefix, dir / "Games", false, false},
        {"/nowhere/fs9/", "/nowhere//fs9", false, true},
        {"/nowhere/fs9", "/nowhere/fs9/..", false, false},
        {"/nowhere/fs9", "/nowhere/FS9", false, false},
        {"/", "//", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " ~ " + c.b);
        EXPECT_EQ(platform::SameFile(c.a, c.b), c.sameFile);
        EXPECT_EQ(platform::SamePath(c.a, c.b), c.samePath);
        EXPECT_EQ(platform::SamePath(c.b, c.a), c.samePath);
    }

    std::vector<std::string> paths;
    // prefix, its link and prefix with a slash all name one folder, so only the first is kept,
    // followed by Games.
    for (const std::string& path : {prefix, dir / "link", prefix + "/", dir / "Games"}) {
        platform::AddOnce(paths, path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{prefix, dir / "Games"}));
}

TEST(Paths, LieInAFolderThroughItsLinks) {
    TempDir dir;
    const std::string data = dir / "home/.var/app/bottles/data";
    fs::create_directories(data + "/bottles/FS9");
    fs::create_directory_symlink(data, dir / "data");
    EXPECT_TRUE(platform::LiesIn(data + "/bottles/FS9", data));
    EXPECT_TRUE(platform::LiesIn(data, data + "/"));
    EXPECT_TRUE(platform::LiesIn(dir / "data/bottles/FS9", data));
    // "not yet" does not exist, yet through the data link it still lies in data.
    EXPECT_TRUE(platform::LiesIn(data + "/bottles/not yet", dir / "data"));
    EXPECT_FALSE(platform::LiesIn(data + "/../other", data));
    // database only begins with the letters of data. Containment goes by whole path parts.
    EXPECT_FALSE(platform::LiesIn(dir / "home/.var/app/bottles/database", data));
}

TEST(Paths, AreWrittenWithoutTrailingSlashesAndJoined) {
    EXPECT_EQ(platform::WithoutTrailingSlashes("/home/pilot//"), "/home/pilot");
    EXPECT_EQ(platform::WithoutTrailingSlashes("///"), "/");
    EXPECT_EQ(platform::WithoutTrailingSlashes(""), "");
    EXPECT_EQ(platform::PathIn("/home/pilot", ".wine"), "/home/pilot/.wine");
    EXPECT_EQ(platform::PathIn("/", ".wine"), "/.wine");
}
