#include "platform/PathParts.h"

#include <gtest/gtest.h>

#include <string>

TEST(PathParts, OnlySlashesSeparateAndTheRootStaysRoot) {
    struct Case {
        std::string path;
        std::string folder;
        std::string name;
    };
    const Case cases[] = {
        {"/home/pilot/FS9/fs9.cfg", "/home/pilot/FS9", "fs9.cfg"},
        {"/fs9.cfg", "/", "fs9.cfg"},
        {"FS9/fs9.cfg", "FS9", "fs9.cfg"},
        {"fs9.cfg", ".", "fs9.cfg"},
        // A backslash or a colon is part of a Linux name.
        {"/mnt/c:/FS9\\fs9.cfg", "/mnt/c:", "FS9\\fs9.cfg"},
        {"C:fs9.cfg", ".", "C:fs9.cfg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(platform::FolderOf(c.path), c.folder);
        EXPECT_EQ(platform::NameOf(c.path), c.name);
        EXPECT_EQ(platform::Beside(c.path, "fs9.backup"),
                  c.path.substr(0, c.path.size() - c.name.size()) + "fs9.backup");
    }
}
