#include "platform/FileIo.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ReadOnly.h"
#include "TempDir.h"
#include "platform/FileTestSupport.h"
#include "platform/TestHook.h"

namespace fs = std::filesystem;
using platform::CopyFileSafely;
using platform::ReadWholeFile;
using platform::ReplaceFileSafely;

namespace {

const char* failingPoint = nullptr;
int FailAtPoint(const char* point, const std::string&) {
    return std::string(point) == failingPoint ? ENOSPC : 0;
}

}  // namespace

TEST(ReplaceFileSafely, MatchesAnExistingNameIgnoringCase) {
    TempDir dir;
    WriteBytes(dir / "UIRES/DlgSplash.BMP", "old");
    ASSERT_TRUE(ReplaceFileSafely(dir / "Uires/dlgsplash.bmp", "new"));
    EXPECT_EQ(ReadBytes(dir / "UIRES/DlgSplash.BMP"), "new");
    EXPECT_EQ(Entries(dir / "UIRES"), std::vector<std::string>{"DlgSplash.BMP"});
}

TEST(ReplaceFileSafely, RefusalsLeaveEverythingAsItWas) {
    ExpectRefusalsLeaveEverythingAsItWas({
        {"read-only file",
         [](TempDir& d) {
             WriteBytes(d / "fs9.cfg", "keep");
             MakeReadOnly(d / "fs9.cfg");
             return d / "fs9.cfg";
         },
         EACCES},
        {"missing folder", [](TempDir& d) { return d / "nowhere/fs9.cfg"; }, ENOENT},
        {"a folder",
         [](TempDir& d) {
             fs::create_directory(d / "fs9.cfg");
             return d / "fs9.cfg";
         },
         EISDIR},
    });
}

TEST(ReplaceFileSafely, AFailureAtAnyStepKeepsTheOldFileAndLeavesNoTemporary) {
    const char* points[] = {"replace.open-target",   "replace.tempfile-created",
                            "replace.block-written", "replace.before-fsync",
                            "replace.after-fsync",   "replace.before-rename"};
    const std::string big(300 * 1024, 'k');  // several blocks
    for (const char* point : points) {
        SCOPED_TRACE(point);
        TempDir dir;
        WriteBytes(dir / "fs9.cfg", "old");
        failingPoint = point;
        HookGuard guard(FailAtPoint);

        const platform::Status status = ReplaceFileSafely(dir / "fs9.cfg", big);

        EXPECT_EQ(status.error(), ENOSPC);
        EXPECT_EQ(ReadBytes(dir / "fs9.cfg"), "old");
        EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"fs9.cfg"});
    }
}

TEST(ReadWholeFile, ReadsRegularFilesAndRefusesFoldersAndMissingFiles) {
    TempDir dir;
    std::string binary("a\0b\r\n\xff", 6);
    WriteBytes(dir / "FS9.CFG", binary);
    fs::create_directory(dir / "folder");

    std::string contents;
    ASSERT_TRUE(ReadWholeFile(dir / "fs9.cfg", contents));
    EXPECT_EQ(contents, binary);

    struct Case {
        const char* name;
        int expectedErrno;
    };
    for (const Case& c : {Case{"missing", ENOENT}, Case{"folder", EISDIR}}) {
        SCOPED_TRACE(c.name);
        const platform::Status status = ReadWholeFile(dir / c.name, contents);
        EXPECT_EQ(status.error(), c.expectedErrno) << status.message();
        EXPECT_TRUE(contents.empty());
    }
}

TEST(CopyFileSafely, AMissingSourceFailsAndLeavesTheTarget) {
    TempDir dir;
    WriteBytes(dir / "fs9.backup", "keep");
    const platform::Status status = CopyFileSafely(dir / "fs9.cfg", dir / "fs9.backup");
    EXPECT_EQ(status.error(), ENOENT);
    EXPECT_EQ(ReadBytes(dir / "fs9.backup"), "keep");
}

namespace {

std::string takenMeanwhile;
// Another switch gives the name to its own copy while ours is being written.
int TakeTheNameBeforeTheRename(const char* point, const std::string&) {
    if (std::string(point) == "replace.before-rename") {
        WriteBytes(takenMeanwhile, "theirs");
    }
    return 0;
}

}  // namespace

TEST(CopyToNewFile, CopiesToAFreeNameAndNeverReplacesATakenOne) {
    struct Case {
        const char* what;
        std::function<void(TempDir&)> arrange;
        platform::TestHook hook;
        int expectedErrno;
        std::map<std::string, std::string> after;  // the folder's files afterwards
    };
    const Case cases[] = {
        {"free name",
         [](TempDir&) {},
         nullptr,
         0,
         {{"dlgsplash.bmp", "splash"}, {"dlgsplash.original.bmp", "splash"}}},
        {"taken name",
         [](TempDir& d) { WriteBytes(d / "dlgsplash.original.bmp", "theirs"); },
         nullptr,
         EEXIST,
         {{"dlgsplash.bmp", "splash"}, {"dlgsplash.original.bmp", "theirs"}}},
        {"taken in other letter case",
         [](TempDir& d) { WriteBytes(d / "DLGSPLASH.ORIGINAL.BMP", "theirs"); },
         nullptr,
         EEXIST,
         {{"dlgsplash.bmp", "splash"}, {"DLGSPLASH.ORIGINAL.BMP", "theirs"}}},
        {"taken by a folder",
         [](TempDir& d) { fs::create_directory(platform::FsPath(d / "dlgsplash.original.bmp")); },
         nullptr,
         EEXIST,
         {{"dlgsplash.bmp", "splash"}}},
        {"taken while the copy is written",
         [](TempDir&) {},
         TakeTheNameBeforeTheRename,
         EEXIST,
         {{"dlgsplash.bmp", "splash"}, {"dlgsplash.original.bmp", "theirs"}}},
        {"missing source",
         [](TempDir& d) { fs::remove(platform::FsPath(d / "dlgsplash.bmp")); },
         nullptr,
         ENOENT,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WriteBytes(dir / "dlgsplash.bmp", "splash");
        c.arrange(dir);
        takenMeanwhile = dir / "dlgsplash.original.bmp";
        HookGuard guard(c.hook);

        const platform::Status status =
            platform::CopyToNewFile(dir / "dlgsplash.bmp", dir / "dlgsplash.original.bmp");

        EXPECT_EQ(status.error(), c.expectedErrno) << status.message();
        EXPECT_EQ(status.ok(), c.expectedErrno == 0);
        EXPECT_EQ(FilesIn(dir.path()), c.after);
    }
}

TEST(CopyToNewFile, AFailureAtAnyStepLeavesTheNameFree) {
    const char* points[] = {"replace.open-target",   "replace.tempfile-created",
                            "replace.block-written", "replace.before-fsync",
                            "replace.after-fsync",   "replace.before-rename"};
    for (const char* point : points) {
        SCOPED_TRACE(point);
        TempDir dir;
        WriteBytes(dir / "dlgsplash.bmp", "splash");
        failingPoint = point;
        HookGuard guard(FailAtPoint);

        const platform::Status status =
            platform::CopyToNewFile(dir / "dlgsplash.bmp", dir / "dlgsplash.original.bmp");

        EXPECT_EQ(status.error(), ENOSPC);
        EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"dlgsplash.bmp"});
    }
}
