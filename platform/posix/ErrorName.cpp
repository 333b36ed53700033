#include "platform/ErrorName.h"

#include <cerrno>

namespace platform {

std::string ErrorName(int error) {
    // The reasons a file of a switch can fail with.
    struct Named {
        int error;
        const char* name;
    };
    static constexpr Named kNames[] = {
        {EACCES, "EACCES"}, {EPERM, "EPERM"},         {EROFS, "EROFS"},
        {ENOSPC, "ENOSPC"}, {EDQUOT, "EDQUOT"},       {EFBIG, "EFBIG"},
        {ENOENT, "ENOENT"}, {ENOTDIR, "ENOTDIR"},     {EISDIR, "EISDIR"},
        {EEXIST, "EEXIST"}, {ELOOP, "ELOOP"},         {ENAMETOOLONG, "ENAMETOOLONG"},
        {EBUSY, "EBUSY"},   {ETXTBSY, "ETXTBSY"},     {EIO, "EIO"},
        {EINVAL, "EINVAL"}, {EMFILE, "EMFILE"},       {ENFILE, "ENFILE"},
        {ENOMEM, "ENOMEM"}, {EXDEV, "EXDEV"},         {EAGAIN, "EAGAIN"},
        {EINTR, "EINTR"},   {ESTALE, "ESTALE"},       {ENXIO, "ENXIO"},
        {ENODEV, "ENODEV"}, {EOVERFLOW, "EOVERFLOW"}, {ENOTEMPTY, "ENOTEMPTY"},
        {ENOLCK, "ENOLCK"}, {ENOTSUP, "ENOTSUP"},     {ECANCELED, "ECANCELED"},
    };
    for (const Named& named : kNames) {
        if (named.error == error) {
            return named.name;
        }
    }
    return "errno " + std::to_string(error);
}

}  // namespace platform
