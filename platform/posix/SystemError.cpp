#include "platform/SystemError.h"

#include <cerrno>

namespace platform {

unsigned long SystemErrorOfErrno(int error) {
    return error > 0 ? static_cast<unsigned long>(error) : 0;
}

std::string SystemErrorName(unsigned long code) {
    if (code == 0) {
        return {};
    }
    const int error = static_cast<int>(code);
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
