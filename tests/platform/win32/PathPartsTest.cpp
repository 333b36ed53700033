#include "platform/PathParts.h"

#include <gtest/gtest.h>

#include <string>

TEST(PathParts, BothSlashesSeparateAndRootsStayRoots) {
    struct Case {
        std::string path;
        std::string folder;
        std::string name;
    };
    const Case cases[] = {
        {"C:\\FS9\\fs9.cfg", "C:\\FS9", "fs9.cfg"},
        {"C:\\FS9/UIRES/dlgsplash.bmp", "C:\\FS9/UIRES", "dlgsplash.bmp"},
        {"C:\\fs9.cfg", "C:\\", "fs9.cfg"},
        {"C:fs9.cfg", "C:", "fs9.cfg"},
        {"\\fs9.cfg", "\\", "fs9.cfg"},
        {"\\\\?\\C:\\fs9.cfg", "\\\\?\\C:\\", "fs9.cfg"},
        {"\\\\server\\share\\fs9.cfg", "\\\\server\\share", "fs9.cfg"},
        {"fs9.cfg", ".", "fs9.cfg"},
        // Only a drive's colon ends a part: past it, a colon is the name's (a stream).
        {"C:\\FS9\\fs9.cfg:x", "C:\\FS9", "fs9.cfg:x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(platform::FolderOf(c.path), c.folder);
        EXPECT_EQ(platform::NameOf(c.path), c.name);
        EXPECT_EQ(platform::Beside(c.path, "fs9.backup"),
                  c.path.substr(0, c.path.size() - c.name.size()) + "fs9.backup");
    }
}
