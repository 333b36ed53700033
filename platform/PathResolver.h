#pragma once

#include <string>

namespace platform {

// Finds the file a Windows program would open for `path`. Windows and Wine match
// file names without regard to case, so real installs hold names such as
// "FS9.EXE" or "UIRES". Each component is taken as given when it exists; when it
// does not, the first entry of its folder that matches it ignoring ASCII case is
// taken instead; when none matches, the rest of the path is kept as given (a file
// that does not exist yet is created under the name as given). On Windows the
// system matches names so itself, and the path is returned as given.
std::string ResolvePath(const std::string& path);

}  // namespace platform
