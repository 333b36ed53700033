#pragma once

#include <string>

#include "platform/Status.h"

namespace platform {

// Win32 error codes (GetLastError) in the terms the rest of the program speaks: the errno
// value a code means, and its reason in our own words. The system's own texts
// (FormatMessageW) follow the user's language, so a log line or a test could not rely on
// them. A code without an entry here means EIO, "Windows error <code>".
int ErrnoFromWin32(unsigned long code);
std::string Win32Reason(unsigned long code);
// The code's name in the Windows headers ("ERROR_ACCESS_DENIED"); null for a code without
// an entry here.
const char* Win32Name(unsigned long code);
// The code Windows gives for the reason errno value `error` stands for; 0 for none.
unsigned long Win32FromErrno(int error);

// A failure of a Win32 call on `path`: "<path>: <reason>", with the errno the code means,
// its kind, and the code itself as the system's error.
Status StatusFromWin32(unsigned long code, const std::string& path);

}  // namespace platform
