#pragma once

#include <string>
#include <string_view>

namespace platform {

// One value read from a Wine registry file such as "<prefix>/user.reg".
struct RegistryValue {
    enum class Kind {
        Missing,  // no file, no key or no value: read as empty text, no error
        Text,     // a string ("...") or expandable string (str(2):"..."), not expanded
        Error     // another type (dword:, hex:, ...) or a value line that cannot be parsed
    };
    Kind kind = Kind::Missing;
    std::string text;    // Kind::Text: the value decoded to UTF-8
    std::string reason;  // Kind::Error: why, for a log line
};

// Reads `valueName` of the key `keyPath` (written with single backslashes, such
// as "Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders"). Key
// and value names are matched ignoring case. Never writes the file.
RegistryValue ReadRegistryValue(const std::string& registryFile, std::string_view keyPath,
                                std::string_view valueName);

}  // namespace platform
