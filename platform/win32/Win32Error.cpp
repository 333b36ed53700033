#include <windows.h>

#include "platform/win32/Win32Error.h"

#include <cerrno>

#include "platform/FailureKind.h"

namespace platform {

namespace {

struct Entry {
    DWORD code;
    const char* name;  // the code's name in the Windows headers
    int error;
    const char* reason;  // as the same reason reads on Linux, where it has a match there
};

// A code with its name.
#define W(code) code, #code

// The codes the file, registry and process calls of this program fail with. The first
// code of each errno value is the one that value stands for (Win32FromErrno).
constexpr Entry kEntries[] = {
    {W(ERROR_FILE_NOT_FOUND), ENOENT, "No such file or directory"},
    {W(ERROR_PATH_NOT_FOUND), ENOENT, "No such file or directory"},
    {W(ERROR_INVALID_DRIVE), ENOENT, "No such drive"},
    {W(ERROR_BAD_NETPATH), ENOENT, "Network path not found"},
    {W(ERROR_BAD_NET_NAME), ENOENT, "Network name not found"},
    {W(ERROR_DEV_NOT_EXIST), ENODEV, "No such device"},
    {W(ERROR_ACCESS_DENIED), EACCES, "Permission denied"},
    {W(ERROR_NETWORK_ACCESS_DENIED), EACCES, "Permission denied"},
    {W(ERROR_CANNOT_MAKE), EACCES, "Cannot create the file"},
    {W(ERROR_PRIVILEGE_NOT_HELD), EPERM, "Operation not permitted"},
    {W(ERROR_SHARING_VIOLATION), EBUSY, "In use by another program"},
    {W(ERROR_LOCK_VIOLATION), EBUSY, "Locked by another program"},
    {W(ERROR_USER_MAPPED_FILE), EBUSY, "In use by another program"},
    {W(ERROR_BUSY), EBUSY, "Device or resource busy"},
    {W(ERROR_DISK_FULL), ENOSPC, "No space left on device"},
    {W(ERROR_HANDLE_DISK_FULL), ENOSPC, "No space left on device"},
    {W(ERROR_FILE_TOO_LARGE), EFBIG, "File too large"},
    {W(ERROR_WRITE_PROTECT), EROFS, "Read-only file system"},
    {W(ERROR_DIRECTORY), ENOTDIR, "Not a directory"},
    {W(ERROR_DIR_NOT_EMPTY), ENOTEMPTY, "Directory not empty"},
    {W(ERROR_FILENAME_EXCED_RANGE), ENAMETOOLONG, "File name too long"},
    {W(ERROR_BUFFER_OVERFLOW), ENAMETOOLONG, "File name too long"},
    {W(ERROR_INVALID_PARAMETER), EINVAL, "Invalid argument"},
    {W(ERROR_INVALID_NAME), EINVAL, "Invalid file name"},
    {W(ERROR_ALREADY_EXISTS), EEXIST, "File exists"},
    {W(ERROR_FILE_EXISTS), EEXIST, "File exists"},
    {W(ERROR_NOT_SAME_DEVICE), EXDEV, "Invalid cross-device link"},
    {W(ERROR_CANT_RESOLVE_FILENAME), ELOOP, "Too many levels of symbolic links"},
    {W(ERROR_TOO_MANY_OPEN_FILES), EMFILE, "Too many open files"},
    {W(ERROR_NOT_ENOUGH_MEMORY), ENOMEM, "Cannot allocate memory"},
    {W(ERROR_OUTOFMEMORY), ENOMEM, "Cannot allocate memory"},
    {W(ERROR_NOT_SUPPORTED), ENOTSUP, "Operation not supported"},
    {W(ERROR_INVALID_FUNCTION), ENOTSUP, "Operation not supported"},
    {W(ERROR_IO_DEVICE), EIO, "Input/output error"},
    {W(ERROR_CRC), EIO, "Input/output error"},
    {W(ERROR_READ_FAULT), EIO, "Input/output error"},
    {W(ERROR_WRITE_FAULT), EIO, "Input/output error"},
    {W(ERROR_GEN_FAILURE), EIO, "Input/output error"},
    {W(ERROR_NOT_READY), EIO, "Drive not ready"},
};

#undef W

const Entry* Find(unsigned long code) {
    for (const Entry& entry : kEntries) {
        if (entry.code == code) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

int ErrnoFromWin32(unsigned long code) {
    const Entry* entry = Find(code);
    return entry ? entry->error : EIO;
}

const char* Win32Name(unsigned long code) {
    const Entry* entry = Find(code);
    return entry ? entry->name : nullptr;
}

unsigned long Win32FromErrno(int error) {
    if (error == EISDIR) {
        // What Windows itself answers when a folder is opened as a file.
        return ERROR_ACCESS_DENIED;
    }
    for (const Entry& entry : kEntries) {
        if (entry.error == error) {
            return entry.code;
        }
    }
    return 0;
}

std::string Win32Reason(unsigned long code) {
    const Entry* entry = Find(code);
    return entry ? entry->reason : "Windows error " + std::to_string(code);
}

Status StatusFromWin32(unsigned long code, const std::string& path) {
    const int error = ErrnoFromWin32(code);
    // A code of none of ours is no device error for all that EIO stands in for it.
    const FailureKind kind = Find(code) ? KindOfErrno(error) : FailureKind::Other;
    return Status::FileError(path, error, kind, Win32Reason(code)).WithSystemError(code);
}

}  // namespace platform
