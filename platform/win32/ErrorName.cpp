#include "platform/ErrorName.h"

#include <cerrno>

namespace platform {

std::string ErrorName(int error) {
    // The reasons a file of a switch can fail with, as far as Windows' C library has
    // names for them (Win32 codes reach us mapped onto these, see Win32Error.h).
    struct Named {
        int error;
        const char* name;
    };
    static constexpr Named kNames[] = {
        {EACCES, "EACCES"},
        {EPERM, "EPERM"},
        {EROFS, "EROFS"},
        {ENOSPC, "ENOSPC"},
        {EFBIG, "EFBIG"},
        {ENOENT, "ENOENT"},
        {ENOTDIR, "ENOTDIR"},
        {EISDIR, "EISDIR"},
        {EEXIST, "EEXIST"},
        {ELOOP, "ELOOP"},
        {ENAMETOOLONG, "ENAMETOOLONG"},
        {EBUSY, "EBUSY"},
        {ETXTBSY, "ETXTBSY"},
        {EIO, "EIO"},
        {EINVAL, "EINVAL"},
        {EMFILE, "EMFILE"},
        {ENFILE, "ENFILE"},
        {ENOMEM, "ENOMEM"},
        {EXDEV, "EXDEV"},
        {EAGAIN, "EAGAIN"},
        {EINTR, "EINTR"},
        {ENXIO, "ENXIO"},
        {ENODEV, "ENODEV"},
        {EOVERFLOW, "EOVERFLOW"},
        {ENOTEMPTY, "ENOTEMPTY"},
        {ENOLCK, "ENOLCK"},
        {ENOTSUP, "ENOTSUP"},
        {ECANCELED, "ECANCELED"},
    };
    for (const Named& named : kNames) {
        if (named.error == error) {
            return named.name;
        }
    }
    return "errno " + std::to_string(error);
}

}  // namespace platform
