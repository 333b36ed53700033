#include "platform/SystemError.h"

#include "platform/win32/Win32Error.h"

namespace platform {

unsigned long SystemErrorOfErrno(int error) {
    return Win32FromErrno(error);
}

std::string SystemErrorName(unsigned long code) {
    if (code == 0) {
        return {};
    }
    const char* name = Win32Name(code);
    return name ? std::string(name) + ", " + std::to_string(code) : std::to_string(code);
}

}  // namespace platform
