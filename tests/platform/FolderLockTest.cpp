#include "platform/FolderLock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ChildProcess.h"
#include "TempDir.h"

using platform::FolderLock;
using Outcome = platform::FolderLock::Outcome;

namespace {

constexpr std::chrono::milliseconds kNoWait{0};

Outcome TakeOf(FolderLock& lock, const std::string& folder) {
    platform::Status status = platform::Status::Ok();
    const Outcome outcome = lock.Take(folder, kNoWait, status);
    EXPECT_EQ(outcome == Outcome::Failed, !status.ok()) << status.message();
    return outcome;
}

}  // namespace

TEST(FolderLock, OneHolderPerFolderUntilItLetsGo) {
    TempDir dir;
    const std::string folder = dir / "settings";
    const std::string other = dir / "other";
    WriteBytes(folder + "/fs9.cfg", "");
    WriteBytes(other + "/fs9.cfg", "");

    FolderLock first;
    ASSERT_EQ(TakeOf(first, folder), Outcome::Taken);
    EXPECT_TRUE(first.Held());

    // The same folder however it is spelt; another folder is free.
    for (const std::string& spelling : {folder, folder + "/", folder + "/../settings"}) {
        FolderLock second;
        EXPECT_EQ(TakeOf(second, spelling), Outcome::Busy) << spelling;
        EXPECT_FALSE(second.Held());
    }
    FolderLock elsewhere;
    EXPECT_EQ(TakeOf(elsewhere, other), Outcome::Taken);

    // Let go by Release, by a move's source giving it away, and by destruction.
    first.Release();
    FolderLock again;
    ASSERT_EQ(TakeOf(again, folder), Outcome::Taken);
    FolderLock moved = std::move(again);
    EXPECT_TRUE(moved.Held());
    {
        FolderLock meanwhile;
        EXPECT_EQ(TakeOf(meanwhile, folder), Outcome::Busy);
    }
    { const FolderLock gone = std::move(moved); }
    FolderLock last;
    EXPECT_EQ(TakeOf(last, folder), Outcome::Taken);
}

TEST(FolderLock, AFolderThatIsNotThereCannotBeLocked) {
    TempDir dir;
    WriteBytes(dir / "file", "");
    for (const std::string& folder : {dir / "missing", dir / "file"}) {
        FolderLock lock;
        platform::Status status = platform::Status::Ok();
        EXPECT_EQ(lock.Take(folder, kNoWait, status), Outcome::Failed) << folder;
        EXPECT_FALSE(status.ok());
        EXPECT_EQ(status.path(), folder);
        EXPECT_FALSE(lock.Held());
    }
}

// Another process: one that holds the lock keeps it from this one, and a holder that ends
// without letting it go leaves it free (on Windows the mutex it abandoned is taken over).
TEST(FolderLock, AcrossProcesses) {
    TempDir dir;
    const std::string folder = dir / "settings";
    WriteBytes(folder + "/fs9.cfg", "");

    const ChildEnd took = RunChild(REDAZO_FOLDER_LOCK_CHILD, {folder, "take"});
    ASSERT_TRUE(took.exited);
    ASSERT_EQ(took.status, 0);
    FolderLock mine;
    ASSERT_EQ(TakeOf(mine, folder), Outcome::Taken);

    const ChildEnd tried = RunChild(REDAZO_FOLDER_LOCK_CHILD, {folder, "try"});
    ASSERT_TRUE(tried.exited);
    EXPECT_EQ(tried.status, 3);

    mine.Release();
    const ChildEnd after = RunChild(REDAZO_FOLDER_LOCK_CHILD, {folder, "try"});
    ASSERT_TRUE(after.exited);
    EXPECT_EQ(after.status, 0);
}
