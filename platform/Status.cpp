#include "platform/Status.h"

#include <cstring>

namespace platform {

Status Status::FromErrno(int error, const std::string& path) {
    return Error(error, path + ": " + std::strerror(error));
}

}  // namespace platform
