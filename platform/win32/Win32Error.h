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

// A failure of a Win32 call on `path`: "<path>: <reason>", with the errno the code means.
Status StatusFromWin32(unsigned long code, const std::string& path);

}  // namespace platform
