#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PathParts.h"

// A path and how this system's rule splits it.
struct PathPartsCase {
    std::string path;
    std::string folder;
    std::string name;
};

// Each path's folder and name, and the file beside it that keeps its folder's spelling.
inline void ExpectPathParts(const std::vector<PathPartsCase>& cases) {
    for (const PathPartsCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(platform::FolderOf(c.path), c.folder);
        EXPECT_EQ(platform::NameOf(c.path), c.name);
        EXPECT_EQ(platform::Beside(c.path, "fs9.backup"),
                  c.path.substr(0, c.path.size() - c.name.size()) + "fs9.backup");
    }
}
