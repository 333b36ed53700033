#pragma once

#include <string>

namespace platform {

// True when the path's attributes can be read: a file or a folder of that name
// exists (names matched as ResolvePath does). A dangling symbolic link does not count.
// On Windows: GetFileAttributesW.
bool Exists(const std::string& path);

}  // namespace platform
