#pragma once

#include <string>

namespace platform {

// The parts of a path as this system breaks it. On Linux "/" separates folders. On
// Windows "\" and "/" both do, and a drive's colon ends the drive of "C:fs9.cfg",
// a file in that drive's current folder.

// The separator this system writes between folders: "/" on Linux, "\" on Windows.
extern const char kPathSeparator;

// Whether `c` separates folders in a path of this system.
bool IsPathSeparator(char c);

// Where the last component of `path` begins: after its last separator, or after the
// drive's colon of "C:fs9.cfg"; 0 for a bare name.
size_t NameBegin(const std::string& path);

// The last component of `path`.
std::string NameOf(const std::string& path);

// The folder `path` lies in, as a path that opens it: "." for a bare name, a root for
// a file at a root ("/" on Linux; "\", "C:\" or "\\?\C:\" on Windows), and "C:" for
// "C:fs9.cfg" (that drive's current folder).
std::string FolderOf(const std::string& path);

// The path of the file `name` in the folder of `path`.
std::string Beside(const std::string& path, const std::string& name);

// An absolute folder path without "." or ".." parts, with this system's separators and
// without a trailing one (but a root keeps its own): `path` taken against the current
// folder when relative; `path` as it is when no absolute path can be made of it.
std::string AbsoluteFolder(const std::string& path);

// The path under which this system opens the Windows path `windowsPath`. On Linux it is
// translated into the Wine prefix `prefix` through its drive links, or kept as it stands
// when it cannot be, so that nothing is found there; on Windows it is the path itself.
std::string FromWindowsPath(const std::string& prefix, const std::string& windowsPath);

}  // namespace platform
