/*
 * Checks that platform::WriteProfileString changes a value inside the file a symbolic link names.
 * The link itself stays in place with its relative target unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "platform/ProfileFile.h"

namespace fs = std::filesystem;
using platform::WriteProfileString;

TEST(ProfileFile, WritesThroughSymbolicLink) {
    TempDir dir;
    WriteBytes(dir / "real/fs9.cfg", "[IO]\nTEST=Done\n");
    fs::create_symlink("real/fs9.cfg", dir / "fs9.cfg");

    ASSERT_TRUE(WriteProfileString(dir / "fs9.cfg", "IO", "TEST", "true"));

    EXPECT_TRUE(fs::is_symlink(dir / "fs9.cfg"));
    EXPECT_EQ(fs::read_symlink(dir / "fs9.cfg"), "real/fs9.cfg");
    EXPECT_EQ(ReadBytes(dir / "real/fs9.cfg"), "[IO]\nTEST=true\n");
}
