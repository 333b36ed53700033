#include "platform/StartOutput.h"

#include "text/Characters.h"

namespace platform {

namespace {

// The length of the well-formed UTF-8 character at the front of `bytes` that is no control
// character (C1 included); 0 when there is none.
size_t CharacterLength(std::string_view bytes) {
    const text::Utf8Character character = text::NextUtf8Character(bytes, 0);
    if (!character.code) {
        return 0;
    }
    const char32_t code = *character.code;
    const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
    return control ? 0 : character.length;
}

}  // namespace

std::string ShownStartOutput(std::string_view bytes) {
    if (bytes.size() > kStartOutputBytes) {
        bytes.remove_prefix(bytes.size() - kStartOutputBytes);
        // A character cut in two at the front is left out.
        size_t cut = 0;
        while (cut < 3 && cut < bytes.size() &&
               (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) {
            ++cut;
        }
        bytes.remove_prefix(cut);
    }
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) {
        bytes.remove_suffix(1);
    }
    // The last lines.
    size_t lines = 0;
    for (size_t i = bytes.size(); i > 0; --i) {
        if (bytes[i - 1] == '\n' && ++lines == kStartOutputLines) {
            bytes.remove_prefix(i);
            break;
        }
    }
    std::string shown;
    for (size_t i = 0; i < bytes.size();) {
        const char c = bytes[i];
        if (c == '\n' || c == '\t') {
            shown += c;
            ++i;
            continue;
        }
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
            continue;
        }
        if (const size_t length = CharacterLength(bytes.substr(i))) {
            shown.append(bytes.substr(i, length));
            i += length;
            continue;
        }
        static constexpr char kHex[] = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(c);
        shown += "\\x";
        shown += kHex[byte >> 4];
        shown += kHex[byte & 0xF];
        ++i;
    }
    return shown;
}

}  // namespace platform
