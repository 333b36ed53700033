#include <windows.h>

#include "platform/win32/Win32Error.h"

#include <cerrno>

namespace platform {

namespace {

struct Entry {
    DWORD code;
    int error;
    const char* reason;  // as the same reason reads on Linux, where it has a match there
};

// The codes the file, registry and process calls of this program fail with.
constexpr Entry kEntries[] = {
    {ERROR_FILE_NOT_FOUND, ENOENT, "No such file or directory"},
    {ERROR_PATH_NOT_FOUND, ENOENT, "No such file or directory"},
    {ERROR_INVALID_DRIVE, ENOENT, "No such drive"},
    {ERROR_BAD_NETPATH, ENOENT, "Network path not found"},
    {ERROR_BAD_NET_NAME, ENOENT, "Network name not found"},
    {ERROR_DEV_NOT_EXIST, ENODEV, "No such device"},
    {ERROR_ACCESS_DENIED, EACCES, "Permission denied"},
    {ERROR_NETWORK_ACCESS_DENIED, EACCES, "Permission denied"},
    {ERROR_CANNOT_MAKE, EACCES, "Cannot create the file"},
    {ERROR_PRIVILEGE_NOT_HELD, EPERM, "Operation not permitted"},
    {ERROR_SHARING_VIOLATION, EBUSY, "In use by another program"},
    {ERROR_LOCK_VIOLATION, EBUSY, "Locked by another program"},
    {ERROR_USER_MAPPED_FILE, EBUSY, "In use by another program"},
    {ERROR_BUSY, EBUSY, "Device or resource busy"},
    {ERROR_DISK_FULL, ENOSPC, "No space left on device"},
    {ERROR_HANDLE_DISK_FULL, ENOSPC, "No space left on device"},
    {ERROR_FILE_TOO_LARGE, EFBIG, "File too large"},
    {ERROR_WRITE_PROTECT, EROFS, "Read-only file system"},
    {ERROR_DIRECTORY, ENOTDIR, "Not a directory"},
    {ERROR_DIR_NOT_EMPTY, ENOTEMPTY, "Directory not empty"},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG, "File name too long"},
    {ERROR_BUFFER_OVERFLOW, ENAMETOOLONG, "File name too long"},
    {ERROR_INVALID_NAME, EINVAL, "Invalid file name"},
    {ERROR_INVALID_PARAMETER, EINVAL, "Invalid argument"},
    {ERROR_ALREADY_EXISTS, EEXIST, "File exists"},
    {ERROR_FILE_EXISTS, EEXIST, "File exists"},
    {ERROR_NOT_SAME_DEVICE, EXDEV, "Invalid cross-device link"},
    {ERROR_CANT_RESOLVE_FILENAME, ELOOP, "Too many levels of symbolic links"},
    {ERROR_TOO_MANY_OPEN_FILES, EMFILE, "Too many open files"},
    {ERROR_NOT_ENOUGH_MEMORY, ENOMEM, "Cannot allocate memory"},
    {ERROR_OUTOFMEMORY, ENOMEM, "Cannot allocate memory"},
    {ERROR_NOT_SUPPORTED, ENOTSUP, "Operation not supported"},
    {ERROR_INVALID_FUNCTION, ENOTSUP, "Operation not supported"},
    {ERROR_NOT_READY, EIO, "Drive not ready"},
    {ERROR_CRC, EIO, "Input/output error"},
    {ERROR_READ_FAULT, EIO, "Input/output error"},
    {ERROR_WRITE_FAULT, EIO, "Input/output error"},
    {ERROR_GEN_FAILURE, EIO, "Input/output error"},
    {ERROR_IO_DEVICE, EIO, "Input/output error"},
};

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

std::string Win32Reason(unsigned long code) {
    const Entry* entry = Find(code);
    return entry ? entry->reason : "Windows error " + std::to_string(code);
}

Status StatusFromWin32(unsigned long code, const std::string& path) {
    return Status::Error(ErrnoFromWin32(code), path + ": " + Win32Reason(code));
}

}  // namespace platform
