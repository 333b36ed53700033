#include <gtest/gtest.h>

#include <filesystem>

#include "LiveWriter.h"
#include "TempDir.h"
#include "platform/FileIo.h"
#include "platform/FsPath.h"

namespace fs = std::filesystem;
using platform::FsPath;

// A replacement tidies up the temporary files of earlier writers of the same
// file that were killed, and leaves alone the one a live writer still holds.
TEST(TemporaryFiles, LeftoversOfAKilledWriterGoAndAFileInUseStays) {
    TempDir dir;
    WriteBytes(dir / "fs9.cfg", "old");
    WriteBytes(dir / ".fs9.cfg.redazo-Abc123", "killed mid-way");
    WriteBytes(dir / ".fs9.cfg.redazo-InUse1", "being written");
    WriteBytes(dir / ".fs9.cfg.redazo-toolong", "not one of ours");
    WriteBytes(dir / ".fs9.backup.redazo-Abc123", "another file's");
    {
        const LiveWriter inUse(dir / ".fs9.cfg.redazo-InUse1");
        ASSERT_TRUE(inUse.holds());
        ASSERT_TRUE(platform::ReplaceFileSafely(dir / "fs9.cfg", "new"));
    }

    EXPECT_EQ(ReadBytes(dir / "fs9.cfg"), "new");
    EXPECT_FALSE(fs::exists(FsPath(dir / ".fs9.cfg.redazo-Abc123")));
    EXPECT_EQ(ReadBytes(dir / ".fs9.cfg.redazo-InUse1"), "being written");
    EXPECT_TRUE(fs::exists(FsPath(dir / ".fs9.cfg.redazo-toolong")));
    EXPECT_TRUE(fs::exists(FsPath(dir / ".fs9.backup.redazo-Abc123")));
}
