#include "platform/FailureKind.h"

#include <cerrno>

namespace platform {

FailureKind KindOfErrno(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return FailureKind::AccessDenied;
        case EBUSY:
        case ETXTBSY:
            return FailureKind::InUse;
        case EROFS:
            return FailureKind::ReadOnlyDisk;
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return FailureKind::NoSpace;
        case EFBIG:
            return FailureKind::TooLarge;
        case ENOENT:
            return FailureKind::NotFound;
        case ENOTDIR:
            return FailureKind::NotAFolder;
        case EISDIR:
            return FailureKind::IsAFolder;
        case ENAMETOOLONG:
            return FailureKind::NameTooLong;
        case EIO:
            return FailureKind::DeviceError;
        case ENOMEM:
            return FailureKind::OutOfMemory;
        case EMFILE:
        case ENFILE:
            return FailureKind::TooManyOpenFiles;
        default:
            return FailureKind::Other;
    }
}

}  // namespace platform
