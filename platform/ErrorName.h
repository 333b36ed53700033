#pragma once

#include <string>

namespace platform {

// The symbolic name of an errno value, as a pilot can look it up and a test can
// check it whatever the system's language: "EACCES", "ENOSPC". A value without a
// name here is given as "errno 123".
std::string ErrorName(int error);

}  // namespace platform
