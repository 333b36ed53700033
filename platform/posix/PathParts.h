#pragma once

#include <string>

namespace platform {

// The folder part of `path`: "." when it has none, "/" for a file at the root.
std::string FolderOf(const std::string& path);

// The last component of `path`.
std::string NameOf(const std::string& path);

}  // namespace platform
