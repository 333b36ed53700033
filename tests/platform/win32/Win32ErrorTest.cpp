#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/SystemError.h"
#include "platform/win32/Win32Error.h"

using platform::FailureKind;

// The codes a pilot's files most often fail with, told in the errno terms the switch
// speaks, in words of our own whatever the system's language, and kept as the system's
// error by name and number.
TEST(Win32Error, MapsCodesOntoErrnoValuesKindsAndNames) {
    struct Case {
        DWORD code;
        int error;
        FailureKind kind;
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {ERROR_FILE_NOT_FOUND, ENOENT, FailureKind::NotFound, "ERROR_FILE_NOT_FOUND, 2",
         "fs9.cfg: No such file or directory"},
        {ERROR_PATH_NOT_FOUND, ENOENT, FailureKind::NotFound, "ERROR_PATH_NOT_FOUND, 3",
         "fs9.cfg: No such file or directory"},
        {ERROR_ACCESS_DENIED, EACCES, FailureKind::AccessDenied, "ERROR_ACCESS_DENIED, 5",
         "fs9.cfg: Permission denied"},
        {ERROR_SHARING_VIOLATION, EBUSY, FailureKind::InUse, "ERROR_SHARING_VIOLATION, 32",
         "fs9.cfg: In use by another program"},
        {ERROR_LOCK_VIOLATION, EBUSY, FailureKind::InUse, "ERROR_LOCK_VIOLATION, 33",
         "fs9.cfg: Locked by another program"},
        {ERROR_DISK_FULL, ENOSPC, FailureKind::NoSpace, "ERROR_DISK_FULL, 112",
         "fs9.cfg: No space left on device"},
        {ERROR_HANDLE_DISK_FULL, ENOSPC, FailureKind::NoSpace, "ERROR_HANDLE_DISK_FULL, 39",
         "fs9.cfg: No space left on device"},
        {ERROR_WRITE_PROTECT, EROFS, FailureKind::ReadOnlyDisk, "ERROR_WRITE_PROTECT, 19",
         "fs9.cfg: Read-only file system"},
        {ERROR_DIRECTORY, ENOTDIR, FailureKind::NotAFolder, "ERROR_DIRECTORY, 267",
         "fs9.cfg: Not a directory"},
        {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG, FailureKind::NameTooLong,
         "ERROR_FILENAME_EXCED_RANGE, 206", "fs9.cfg: File name too long"},
        {ERROR_ALREADY_EXISTS, EEXIST, FailureKind::Other, "ERROR_ALREADY_EXISTS, 183",
         "fs9.cfg: File exists"},
        {ERROR_NOT_READY, EIO, FailureKind::DeviceError, "ERROR_NOT_READY, 21",
         "fs9.cfg: Drive not ready"},
        // None of ours: no device error for all that EIO stands in for it.
        {12345, EIO, FailureKind::Other, "12345", "fs9.cfg: Windows error 12345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const platform::Status status = platform::StatusFromWin32(c.code, "fs9.cfg");
        EXPECT_FALSE(status.ok());
        EXPECT_EQ(status.error(), c.error);
        EXPECT_EQ(status.kind(), c.kind);
        EXPECT_EQ(status.path(), "fs9.cfg");
        EXPECT_EQ(status.systemError(), c.code);
        EXPECT_EQ(platform::SystemErrorName(status.systemError()), c.name);
        EXPECT_EQ(status.message(), c.message);
    }
}

// A failure found by our own checks or made by a test hook gives the errno value; the
// system's error is then the code Windows itself gives for that reason.
TEST(Win32Error, ErrnoValuesStandForTheCodesWindowsGives) {
    struct Case {
        int error;
        const char* name;
    };
    const Case cases[] = {
        {EACCES, "ERROR_ACCESS_DENIED, 5"},  // the read-only attribute
        {EISDIR, "ERROR_ACCESS_DENIED, 5"},  // a folder opened as a file
        {EBUSY, "ERROR_SHARING_VIOLATION, 32"},
        {ENOSPC, "ERROR_DISK_FULL, 112"},
        {ENOENT, "ERROR_FILE_NOT_FOUND, 2"},
        {EINVAL, "ERROR_INVALID_PARAMETER, 87"},
        {EIO, "ERROR_IO_DEVICE, 1117"},
        {0, ""},
        {EDOM, ""},  // none of a file's reasons
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(platform::SystemErrorName(platform::SystemErrorOfErrno(c.error)), c.name);
    }
}
