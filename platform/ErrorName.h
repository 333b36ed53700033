#pragma once

#include <string>

namespace platform {

// The symbolic name of an errno value, as a pilot can look it up and a test can
// check it whatever the system's language: "EACCES", "ENOSPC". A value without a
// name here is given as "errno 123". On Windows the Win32 error codes reach it mapped
// onto errno values (EBUSY for a file in use), their own reason in the message.
std::string ErrorName(int error);

}  // namespace platform
