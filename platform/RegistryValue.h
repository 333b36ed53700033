#pragma once

#include <string>

namespace platform {

// One value read from the registry: on Windows the registry itself, on Linux a Wine
// registry file such as "<prefix>/user.reg".
struct RegistryValue {
    enum class Kind {
        Missing,  // no file, no key, no value, or a value of size 0: read as empty text, no error
        Text,     // a string ("...", str(1):"...", hex(1):...) or expandable string
                  // (str(2):"...", hex(2):...), not expanded
        Error     // another type (a number, binary data, a list of strings), a value that
                  // cannot be read, a registry file that cannot be read or is none, or a
                  // value line of it that cannot be parsed
    };
    Kind kind = Kind::Missing;
    std::string text;    // Kind::Text: the value decoded to UTF-8, up to its first NUL
    std::string reason;  // Kind::Error: why, for a log line
};

}  // namespace platform
