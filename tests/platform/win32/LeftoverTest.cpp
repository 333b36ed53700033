#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "ReadOnly.h"
#include "TempDir.h"
#include "platform/FileIo.h"
#include "platform/FsPath.h"
#include "win32/HeldOpen.h"

namespace fs = std::filesystem;

// A replacement tidies up the temporary files of earlier writers of the same file that
// were killed, and leaves alone the one a live writer still holds open (it lets others
// read it, not delete it).
TEST(TemporaryFiles, LeftoversOfAKilledWriterGoAndAFileInUseStays) {
    TempDir dir;
    WriteBytes(dir / "fs9.cfg", "old");
    WriteBytes(dir / ".fs9.cfg.redazo-Abc123", "killed mid-way");
    WriteBytes(dir / ".FS9.CFG.redazo-ro1234", "killed after its attributes were set");
    MakeReadOnly(dir / ".FS9.CFG.redazo-ro1234");
    WriteBytes(dir / ".fs9.cfg.redazo-InUse1", "being written");
    WriteBytes(dir / ".fs9.cfg.redazo-toolong", "not one of ours");
    WriteBytes(dir / ".fs9.backup.redazo-Abc123", "another file's");
    {
        HeldOpen inUse(dir / ".fs9.cfg.redazo-InUse1", FILE_SHARE_READ);
        ASSERT_TRUE(inUse.held());
        ASSERT_TRUE(platform::ReplaceFileSafely(dir / "fs9.cfg", "new"));
    }

    EXPECT_EQ(ReadBytes(dir / "fs9.cfg"), "new");
    EXPECT_FALSE(fs::exists(platform::FsPath(dir / ".fs9.cfg.redazo-Abc123")));
    EXPECT_FALSE(fs::exists(platform::FsPath(dir / ".FS9.CFG.redazo-ro1234")));
    EXPECT_EQ(ReadBytes(dir / ".fs9.cfg.redazo-InUse1"), "being written");
    EXPECT_TRUE(fs::exists(platform::FsPath(dir / ".fs9.cfg.redazo-toolong")));
    EXPECT_TRUE(fs::exists(platform::FsPath(dir / ".fs9.backup.redazo-Abc123")));
}
