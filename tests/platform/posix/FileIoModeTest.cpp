// The file tests that only a POSIX system can run: permission bits, owners,
// symbolic links, FIFOs, and refusals by the system for an unprivileged user.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/FileIo.h"
#include "platform/FileTestSupport.h"
#include "posix/Unprivileged.h"

namespace fs = std::filesystem;
using platform::CopyFileSafely;
using platform::ReadWholeFile;
using platform::ReplaceFileSafely;

namespace {

// Returns the low twelve mode bits of what path names: the permissions plus setuid, setgid and
// sticky. Links are followed, as stat does. For example, a file set with chmod 0640 gives 0640.
mode_t ModeOf(const std::string& path) {
    struct stat st;
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

}  // namespace

TEST(ReplaceFileSafely, ReplacesWholeAndKeepsPermissions) {
    TempDir dir;
    const std::string file = dir / "fs9.cfg";
    // The old contents are longer than the new ones. A replacement that wrote over the old bytes
    // without truncating would leave a visible tail.
    WriteBytes(file, "old contents that are longer than the new ones\r\n");
    chmod(file.c_str(), 0640);

    ASSERT_TRUE(ReplaceFileSafely(file, "new\r\n"));

    EXPECT_EQ(ReadBytes(file), "new\r\n");
    EXPECT_EQ(ModeOf(file), 0640u);
    // The folder holds only fs9.cfg afterwards, so no temporary file was left behind.
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"fs9.cfg"});
}

// With no mode argument a new file gets 0644. An explicit 0600 is kept as given.
TEST(ReplaceFileSafely, NewFileGetsTheGivenModeOrADefault) {
    TempDir dir;
    ASSERT_TRUE(ReplaceFileSafely(dir / "a", "x"));
    ASSERT_TRUE(ReplaceFileSafely(dir / "b", "y", 0600));
    EXPECT_EQ(ModeOf(dir / "a"), 0644u);
    EXPECT_EQ(ModeOf(dir / "b"), 0600u);
    EXPECT_EQ(ReadBytes(dir / "b"), "y");
}

TEST(ReplaceFileSafely, WritesThroughSymbolicLinksToTheirTarget) {
    TempDir dir;
    WriteBytes(dir / "real/fs9.cfg", "old");
    fs::create_symlink("real/fs9.cfg", dir / "hop");
    // fs9.cfg names hop, and hop names real/fs9.cfg by a relative path, so the write follows two
    // links. Both must still be links afterwards, and only the final target may change.
    fs::create_symlink(dir / "hop", dir / "fs9.cfg");

    ASSERT_TRUE(ReplaceFileSafely(dir / "fs9.cfg", "new"));

    EXPECT_TRUE(fs::is_symlink(dir / "fs9.cfg"));
    EXPECT_TRUE(fs::is_symlink(dir / "hop"));
    EXPECT_EQ(ReadBytes(dir / "real/fs9.cfg"), "new");
}

TEST(ReplaceFileSafely, RefusesALinkToAReadOnlyFileAndAFifo) {
    // Each entry gives a label, a setup that returns the path to replace, and the errno the
    // refusal must carry. That is EACCES for a link to a 0444 file and EINVAL for a FIFO.
    ExpectRefusalsLeaveEverythingAsItWas({
        {"link to a read-only file",
         [](TempDir& d) {
             WriteBytes(d / "target", "keep");
             chmod((d / "target").c_str(), 0444);
             fs::create_symlink("target", d / "fs9.cfg");
             return d / "fs9.cfg";
         },
         EACCES},
        {"a FIFO",
         [](TempDir& d) {
             // A FIFO is refused rather than opened, because opening one for writing with no
             // reader would block.
             mkfifo((d / "fs9.cfg").c_str(), 0644);
             return d / "fs9.cfg";
         },
         EINVAL},
    });
}

TEST(ReplaceFileSafely, AReadOnlyFolderIsRefusedBySystem) {
    TempDir dir;
    WriteBytes(dir / "FS9/fs9.cfg", "keep");
    ASSERT_TRUE(GiveToNobody(dir.path()));
    // A 0555 folder forbids creating or renaming entries in it, so the replace must fail with
    // EACCES, keep the old bytes and add no file. It runs as an unprivileged user, since root is
    // not held back by these bits, and the test is skipped when that cannot be arranged.
    chmod((dir / "FS9").c_str(), 0555);

    const std::string file = dir / "FS9/fs9.cfg";
    const UnprivilegedOutcome outcome = RunAsNobody([&] {
        const platform::Status status = ReplaceFileSafely(file, "new");
        // Success is reported as 0 and a failure as its errno in outcome.result.
        return status.ok() ? 0 : status.error();
    });
    if (!outcome.ran) {
        GTEST_SKIP() << outcome.skipReason;
    }
    EXPECT_EQ(outcome.result, EACCES);
    EXPECT_EQ(ReadBytes(file), "keep");
    EXPECT_EQ(Entries(dir / "FS9"), std::vector<std::string>{"fs9.cfg"});
}

TEST(ReadWholeFile, RefusesAFifoWithoutBlockingAndADanglingLink) {
    TempDir dir;
    mkfifo((dir / "fifo").c_str(), 0644);  // must not block
    fs::create_symlink("gone", dir / "dangling");

    struct Case {
        const char* name;
        int expectedErrno;
    };
    std::string contents;
    // contents is shared by both cases, so each refusal must also leave it empty.
    for (const Case& c : {Case{"fifo", EINVAL}, Case{"dangling", ENOENT}}) {
        SCOPED_TRACE(c.name);
        const platform::Status status = ReadWholeFile(dir / c.name, contents);
        EXPECT_EQ(status.error(), c.expectedErrno) << status.message();
        EXPECT_TRUE(contents.empty());
    }
}

TEST(ReadWholeFile, AnUnreadableFileIsRefusedBySystem) {
    TempDir dir;
    WriteBytes(dir / "secret.cfg", "x");
    chmod((dir / "secret.cfg").c_str(), 0600);  // stays root's
    // Opening the folder to others lets the path be looked up, so only the file's own 0600 bits
    // refuse the read.
    chmod(dir.path().c_str(), 0755);
    const std::string file = dir / "secret.cfg";
    const UnprivilegedOutcome outcome = RunAsNobody([&] {
        std::string contents;
        return ReadWholeFile(file, contents).error();
    });
    if (!outcome.ran) {
        GTEST_SKIP() << outcome.skipReason;
    }
    EXPECT_EQ(outcome.result, EACCES);
}

TEST(CopyFileSafely, CopiesBytesAndReplacesAnExistingTarget) {
    TempDir dir;
    std::string bytes(100000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Fills 100000 bytes with the low byte of i*7, NULs included. A copy that stopped at a NUL
        // or changed any byte would differ.
        bytes[i] = static_cast<char>(i * 7);
    }
    WriteBytes(dir / "fs9.cfg", bytes);
    chmod((dir / "fs9.cfg").c_str(), 0600);
    WriteBytes(dir / "fs9.backup", "an older backup");
    chmod((dir / "fs9.backup").c_str(), 0664);

    ASSERT_TRUE(CopyFileSafely(dir / "fs9.cfg", dir / "fs9.backup"));
    // The first copy replaces an existing target and the second creates a new one. The mode checks
    // below tell the two apart.
    ASSERT_TRUE(CopyFileSafely(dir / "fs9.cfg", dir / "new.backup"));

    EXPECT_EQ(ReadBytes(dir / "fs9.backup"), bytes);
    EXPECT_EQ(ModeOf(dir / "fs9.backup"), 0664u);  // an existing target keeps its bits
    EXPECT_EQ(ModeOf(dir / "new.backup"), 0600u);  // a new one takes the source's
}

// A backup made of a read-only source is writable by its owner, so the next backup
// can replace it; otherwise it is made like the source. A backup the user made
// read-only stays refused.
TEST(CopyToBackup, MakesABackupItsOwnerCanWriteAndRefusesAReadOnlyOne) {
    struct Case {
        const char* what;
        mode_t sourceMode;
        int existingBackupMode;  // -1: no backup yet
        int error;
        mode_t backupMode;
    };
    // A new backup takes the source's bits plus owner write: 0444 gives 0644, 0400 gives 0600, and
    // 0640 stays 0640. An existing backup keeps its own bits, and a 0444 one refuses with EACCES.
    const Case cases[] = {
        {"read-only source", 0444, -1, 0, 0644},
        {"read-only source, owner only", 0400, -1, 0, 0600},
        {"writable source", 0640, -1, 0, 0640},
        {"existing backup keeps its bits", 0444, 0664, 0, 0664},
        {"read-only backup", 0644, 0444, EACCES, 0444},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WriteBytes(dir / "fs9.cfg", "settings");
        chmod((dir / "fs9.cfg").c_str(), c.sourceMode);
        if (c.existingBackupMode >= 0) {
            WriteBytes(dir / "fs9.backup", "older");
            chmod((dir / "fs9.backup").c_str(), static_cast<mode_t>(c.existingBackupMode));
        }

        const platform::Status status = platform::CopyToBackup(dir / "fs9.cfg", dir / "fs9.backup");

        EXPECT_EQ(status.error(), c.error);
        // On a refusal the older backup's bytes must be left untouched.
        EXPECT_EQ(ReadBytes(dir / "fs9.backup"), c.error == 0 ? "settings" : "older");
        EXPECT_EQ(ModeOf(dir / "fs9.backup"), c.backupMode);
    }
}

// Run by root for a pilot's files, a new copy belongs to the source's owner.
TEST(CopyToBackup, ANewBackupBelongsToTheSourcesOwner) {
    TempDir dir;
    WriteBytes(dir / "fs9.cfg", "settings");
    // If the folder cannot be handed to nobody, the source and the backup would both belong to the
    // runner and the check would prove nothing, so the test is skipped.
    if (!GiveToNobody(dir.path())) {
        GTEST_SKIP() << "cannot give the file to 'nobody' (not root?)";
    }
    struct stat source {};
    ASSERT_EQ(stat((dir / "fs9.cfg").c_str(), &source), 0);

    ASSERT_TRUE(platform::CopyToBackup(dir / "fs9.cfg", dir / "fs9.backup"));

    struct stat backup {};
    ASSERT_EQ(stat((dir / "fs9.backup").c_str(), &backup), 0);
    // The backup must carry the source's user and group, not those of the process that wrote it.
    EXPECT_EQ(backup.st_uid, source.st_uid);
    EXPECT_EQ(backup.st_gid, source.st_gid);
}
