#pragma once

#include <string>

namespace platform {

// The system's own error behind a failure, as a pilot can look it up: on Linux the
// errno value, on Windows the Win32 error code (GetLastError).

// The system's error that errno value `error` stands for: the value itself on Linux; on
// Windows the Win32 code the system gives for that reason (ERROR_ACCESS_DENIED for
// EACCES and EISDIR, ERROR_SHARING_VIOLATION for EBUSY). 0 for 0 and for a value
// without one.
unsigned long SystemErrorOfErrno(int error);

// The system's error by name: "EACCES" on Linux ("errno 123" for one without a name
// here), "ERROR_ACCESS_DENIED, 5" on Windows (the number alone for a code without a
// name here). Empty for 0.
std::string SystemErrorName(unsigned long code);

}  // namespace platform
