#pragma once

#include <string>

namespace platform {

// How this system writes a path: "/" between folders on Linux, "\" on Windows.
extern const char kPathSeparator;

// The position of the last character of `path` after which the name of its last
// component begins: the last "/" on Linux; the last "\" or drive colon ("C:x.exe") on
// Windows. std::string::npos when there is none.
size_t LastFolderBreak(const std::string& path);

}  // namespace platform
