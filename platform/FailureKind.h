#pragma once

namespace platform {

// Why an operation on a file failed, in terms both systems share, for a reason to be
// told to the pilot in their own words whatever system error stood behind it.
enum class FailureKind {
    Other,             // a system error of no kind below; its name tells it
    ReadOnly,          // the file is read-only (no write bit; the read-only attribute)
    AccessDenied,      // the system refused access to the file or its folder
    InUse,             // another program holds the file open or locked
    ReadOnlyDisk,      // the disk or file system takes no writes
    NoSpace,           // the disk, or the user's quota on it, is full
    TooLarge,          // the file is larger than the file system takes
    NotFound,          // the file or a folder of its path is not there
    NotAFolder,        // a part of the path is a file, not a folder
    IsAFolder,         // the name is a folder's, not a file's
    NotARegularFile,   // a device, pipe or other thing that is no plain file
    NameTooLong,       // the path is longer than the system takes
    DeviceError,       // the disk failed to read or write
    OutOfMemory,       // memory ran out
    TooManyOpenFiles,  // the program or the system has too many files open
    // The contents, not the system, refused: the file is no settings text.
    NotTextUtf16,         // a UTF-16 file
    NotTextNulBytes,      // a file holding NUL bytes
    TooLargeForSettings,  // larger than a settings file is read
    UnwritableKey,        // a name or value would break the file's lines
    WrongReadBack,        // a value written read back as something else
};

// The kind an errno value stands for; Other for one of none.
FailureKind KindOfErrno(int error);

}  // namespace platform
