#pragma once

#include <string>
#include <string_view>

#include "platform/RegistryValue.h"

namespace platform {

// Reads `valueName` of the key `keyPath` (written with single backslashes, such
// as "Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders") from a
// Wine registry file. An empty `valueName` is the key's default value ("@").
// Key and value names are matched ignoring ASCII case, after their escapes are
// decoded. Escapes in names and quoted text: "\\", "\"", "\n" and the other C
// letters, octal escapes of up to three digits ("\0"), and "\x" with one to four
// hex digits for one UTF-16 code unit (two of them for a surrogate pair). When a
// value occurs more than once, the last one counts, as when Wine loads the file.
// The file is read whole, in one pass, and never written. A failure's reason
// names the file and, for a line, its number ("<file>:<line>: ...").
RegistryValue ReadRegistryValue(const std::string& registryFile, std::string_view keyPath,
                                std::string_view valueName);

}  // namespace platform
