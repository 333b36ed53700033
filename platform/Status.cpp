#include "platform/Status.h"

#include <cstring>

#include "platform/SystemError.h"

namespace platform {

Status Status::Error(int error, std::string message) {
    Status s;
    s.ok_ = false;
    s.error_ = error;
    s.message_ = std::move(message);
    s.kind_ = KindOfErrno(error);
    s.systemError_ = SystemErrorOfErrno(error);
    return s;
}

Status Status::FileError(const std::string& path, int error, FailureKind kind,
                         std::string_view reason) {
    Status s = Error(error, path + ": " + std::string(reason));
    s.path_ = path;
    s.kind_ = kind;
    return s;
}

Status Status::FromErrno(int error, const std::string& path) {
    return FileError(path, error, KindOfErrno(error), std::strerror(error));
}

Status Status::WithSystemError(unsigned long code) && {
    systemError_ = code;
    return std::move(*this);
}

Status Status::Retold(const std::string& path, std::string message) const {
    Status s = *this;
    s.path_ = path;
    s.message_ = std::move(message);
    return s;
}

}  // namespace platform
