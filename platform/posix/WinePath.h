#pragma once

#include <optional>
#include <string>

namespace platform {

// Translates a Windows path such as "C:\users\pilot\AppData\Roaming" into the
// Unix path it names inside the prefix: the drive letter (either case) through
// the prefix's "dosdevices/<lowercase letter>:" link, which the result keeps
// ("<prefix>/dosdevices/c:/users/pilot/AppData/Roaming"); every further
// component matched as ResolvePath does; "\" and "/" both separate components,
// repeated or trailing ones are ignored, "." and ".." are applied as Windows
// does (never above the drive's root). Nothing when the path has no drive
// letter ("\\server\share", "users\pilot", or "C:users", which is relative to
// the drive's current folder), the prefix is empty, or the prefix has no link
// for the drive that leads to a folder.
std::optional<std::string> WindowsToUnixPath(const std::string& prefix,
                                             const std::string& windowsPath);

}  // namespace platform
