#pragma once

#include <string>
#include <string_view>

namespace platform {

// One value read from a Wine registry file such as "<prefix>/user.reg".
struct RegistryValue {
    enum class Kind {
        Missing,  // no file, no key, no value, or a value of size 0: read as empty text, no error
        Text,     // a string ("...", str(1):"...", hex(1):...) or expandable string
                  // (str(2):"...", hex(2):...), not expanded
        Error     // another type (dword:, hex:, hex(7):, ...), a file that cannot be read
                  // or is no registry file, or a value line that cannot be parsed
    };
    Kind kind = Kind::Missing;
    std::string text;    // Kind::Text: the value decoded to UTF-8, up to its first NUL
    std::string reason;  // Kind::Error: why, for a log line ("<file>:<line>: ...")
};

// Reads `valueName` of the key `keyPath` (written with single backslashes, such
// as "Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders") from a
// Wine registry file. An empty `valueName` is the key's default value ("@").
// Key and value names are matched ignoring ASCII case, after their escapes are
// decoded. Escapes in names and quoted text: "\\", "\"", "\n" and the other C
// letters, octal escapes of up to three digits ("\0"), and "\x" with one to four
// hex digits for one UTF-16 code unit (two of them for a surrogate pair). When a
// value occurs more than once, the last one counts, as when Wine loads the file.
// The file is read whole, in one pass, and never written.
RegistryValue ReadRegistryValue(const std::string& registryFile, std::string_view keyPath,
                                std::string_view valueName);

}  // namespace platform
