#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "TempDir.h"
#include "platform/FolderLock.h"

using Outcome = platform::FolderLock::Outcome;

// Windows names a folder in any letter case and with either slash: every spelling is one
// lock.
TEST(FolderLock, EveryWindowsSpellingOfAFolderIsOneLock) {
    TempDir dir;
    const std::string folder = dir / "Settings";
    WriteBytes(folder + "/fs9.cfg", "");
    platform::Status status = platform::Status::Ok();
    platform::FolderLock held;
    ASSERT_EQ(held.Take(folder, std::chrono::milliseconds(0), status), Outcome::Taken);

    std::string upper = folder;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::string slashes = folder;
    std::replace(slashes.begin(), slashes.end(), '\\', '/');
    for (const std::string& spelling : {upper, slashes, slashes + "/"}) {
        platform::FolderLock other;
        EXPECT_EQ(other.Take(spelling, std::chrono::milliseconds(0), status), Outcome::Busy)
            << spelling;
    }
}
