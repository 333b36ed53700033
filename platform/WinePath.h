#pragma once

#include <optional>
#include <string>

namespace platform {

// Translates a Windows path such as "C:\users\pilot\AppData\Roaming" into the
// Unix path it names inside the prefix: the drive letter through the prefix's
// "dosdevices/<letter>:" link, every further component matched as ResolvePath
// does, "\" becoming "/". Nothing when the path has no drive letter or the
// prefix has no link for it.
std::optional<std::string> WindowsToUnixPath(const std::string& prefix,
                                             const std::string& windowsPath);

}  // namespace platform
