#pragma once

#include <string>

namespace platform {

// Parts of a Windows path, where "\" and "/" both separate folders.

// Where the last component of `path` begins: after its last "\" or "/", or after the
// drive's colon of "C:fs9.cfg"; 0 for a bare name.
size_t NameBegin(const std::string& path);

// The last component of `path`.
std::string NameOf(const std::string& path);

// The folder `path` lies in, as a path that opens it: "." for a bare name, "C:\" for a
// file at the root of drive C:, "C:" for "C:fs9.cfg" (that drive's current folder).
std::string FolderOf(const std::string& path);

// The path of the file `name` in the folder of `path`.
std::string Beside(const std::string& path, const std::string& name);

}  // namespace platform
