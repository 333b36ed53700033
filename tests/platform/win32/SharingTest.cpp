// A file another program holds open: the simulator may hold "fs9.cfg" so. Windows then
// refuses to rename over it, whatever that program shares.
#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

#include "TempDir.h"
#include "platform/FileExchange.h"
#include "platform/FileIo.h"
#include "platform/FileTestSupport.h"
#include "platform/SystemError.h"
#include "win32/HeldOpen.h"

TEST(ReplaceFileSafely, ATargetHeldOpenFailsCleanly) {
    struct Holding {
        const char* what;
        DWORD share;
    };
    const Holding holdings[] = {
        {"shared with nobody", 0},
        {"shared for reading and writing", FILE_SHARE_READ | FILE_SHARE_WRITE},
        {"shared for everything", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
    };
    for (const Holding& holding : holdings) {
        SCOPED_TRACE(holding.what);
        TempDir dir;
        const std::string file = dir / "fs9.cfg";
        WriteBytes(file, "keep");
        platform::Status status = platform::Status::Ok();
        {
            HeldOpen held(file, holding.share);
            ASSERT_TRUE(held.held());
            status = platform::ReplaceFileSafely(file, "new");
            EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"fs9.cfg"});
        }
        EXPECT_EQ(status.error(), EBUSY) << status.message();
        EXPECT_EQ(status.message(), file + ": In use by another program");
        EXPECT_EQ(status.kind(), platform::FailureKind::InUse);
        EXPECT_EQ(platform::SystemErrorName(status.systemError()), "ERROR_SHARING_VIOLATION, 32");
        EXPECT_EQ(ReadBytes(file), "keep");
    }
}

// Taken hold of after it was looked at, just before the rename: the rename fails, and
// says why, and the temporary file goes.
TEST(ReplaceFileSafely, ATargetTakenHoldOfMidWayFailsCleanly) {
    TempDir dir;
    static std::string file;
    file = dir / "fs9.cfg";
    WriteBytes(file, "keep");
    static std::unique_ptr<HeldOpen> held;
    HookGuard guard([](const char* point, const std::string&) {
        if (std::string(point) == "replace.before-rename") {
            held = std::make_unique<HeldOpen>(file);
        }
        return 0;
    });

    const platform::Status status = platform::ReplaceFileSafely(file, "new");
    ASSERT_TRUE(held && held->held());
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"fs9.cfg"});
    held.reset();

    EXPECT_EQ(status.error(), EBUSY) << status.message();
    EXPECT_EQ(ReadBytes(file), "keep");
}

TEST(ReadWholeFile, AFileHeldOpenWithoutSharingIsRefusedOneSharedForReadingIsRead) {
    TempDir dir;
    WriteBytes(dir / "fs9.cfg", "settings");
    std::string contents;
    {
        HeldOpen held(dir / "fs9.cfg", FILE_SHARE_READ);
        ASSERT_TRUE(platform::ReadWholeFile(dir / "fs9.cfg", contents));
        EXPECT_EQ(contents, "settings");
    }
    HeldOpen held(dir / "fs9.cfg", 0);
    const platform::Status status = platform::ReadWholeFile(dir / "fs9.cfg", contents);
    EXPECT_EQ(status.error(), EBUSY) << status.message();
    EXPECT_EQ(status.path(), dir / "fs9.cfg");
    EXPECT_EQ(status.kind(), platform::FailureKind::InUse);
    EXPECT_EQ(platform::SystemErrorName(status.systemError()), "ERROR_SHARING_VIOLATION, 32");
    EXPECT_TRUE(contents.empty());
}

TEST(CopyToBackup, ABackupHeldOpenFailsCleanly) {
    TempDir dir;
    WriteBytes(dir / "fs9.cfg", "settings");
    WriteBytes(dir / "fs9.backup", "older");
    platform::Status status = platform::Status::Ok();
    {
        HeldOpen held(dir / "fs9.backup", FILE_SHARE_READ);
        status = platform::CopyToBackup(dir / "fs9.cfg", dir / "fs9.backup");
    }
    EXPECT_EQ(status.error(), EBUSY) << status.message();
    EXPECT_EQ(FilesIn(dir.path()), (std::map<std::string, std::string>{{"fs9.cfg", "settings"},
                                                                       {"fs9.backup", "older"}}));
}

// Either file held open: the exchange refuses before any step, and both stay.
TEST(FileExchange, AFileHeldOpenIsRefusedBeforeAnyStep) {
    for (const char* heldName : {"fs9.cfg", "fs9.backup"}) {
        SCOPED_TRACE(heldName);
        TempDir dir;
        WriteBytes(dir / "fs9.cfg", "settings");
        WriteBytes(dir / "fs9.backup", "backup");
        platform::Status status = platform::Status::Ok();
        {
            HeldOpen held(dir / heldName, FILE_SHARE_READ);
            status = platform::ExchangeFiles(dir / "fs9.cfg", dir / "fs9.backup");
        }
        EXPECT_EQ(status.error(), EBUSY) << status.message();
        EXPECT_NE(status.message().find(dir / heldName), std::string::npos) << status.message();
        EXPECT_EQ(FilesIn(dir.path()), (std::map<std::string, std::string>{
                                           {"fs9.cfg", "settings"}, {"fs9.backup", "backup"}}));
    }
}
