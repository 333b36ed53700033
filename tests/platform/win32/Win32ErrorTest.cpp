#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/ErrorName.h"
#include "platform/win32/Win32Error.h"

// The codes a pilot's files most often fail with, told in the errno terms the switch
// and its messages speak, in words of our own whatever the system's language.
TEST(Win32Error, MapsCodesOntoErrnoValuesWithOurOwnReasons) {
    struct Case {
        DWORD code;
        int error;
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {ERROR_FILE_NOT_FOUND, ENOENT, "ENOENT", "fs9.cfg: No such file or directory"},
        {ERROR_PATH_NOT_FOUND, ENOENT, "ENOENT", "fs9.cfg: No such file or directory"},
        {ERROR_ACCESS_DENIED, EACCES, "EACCES", "fs9.cfg: Permission denied"},
        {ERROR_SHARING_VIOLATION, EBUSY, "EBUSY", "fs9.cfg: In use by another program"},
        {ERROR_LOCK_VIOLATION, EBUSY, "EBUSY", "fs9.cfg: Locked by another program"},
        {ERROR_DISK_FULL, ENOSPC, "ENOSPC", "fs9.cfg: No space left on device"},
        {ERROR_HANDLE_DISK_FULL, ENOSPC, "ENOSPC", "fs9.cfg: No space left on device"},
        {ERROR_WRITE_PROTECT, EROFS, "EROFS", "fs9.cfg: Read-only file system"},
        {ERROR_DIRECTORY, ENOTDIR, "ENOTDIR", "fs9.cfg: Not a directory"},
        {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG, "ENAMETOOLONG", "fs9.cfg: File name too long"},
        {ERROR_ALREADY_EXISTS, EEXIST, "EEXIST", "fs9.cfg: File exists"},
        {ERROR_FILE_EXISTS, EEXIST, "EEXIST", "fs9.cfg: File exists"},
        {12345, EIO, "EIO", "fs9.cfg: Windows error 12345"},  // none of ours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const platform::Status status = platform::StatusFromWin32(c.code, "fs9.cfg");
        EXPECT_FALSE(status.ok());
        EXPECT_EQ(status.error(), c.error);
        EXPECT_EQ(platform::ErrorName(status.error()), c.name);
        EXPECT_EQ(status.message(), c.message);
    }
    EXPECT_EQ(platform::ErrorName(12345), "errno 12345");
}
