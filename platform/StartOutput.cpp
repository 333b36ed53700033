#include "platform/StartOutput.h"

namespace platform {

namespace {

// The length of the well-formed UTF-8 character at the front of `bytes` that is no control
// character (C1 included); 0 when there is none.
size_t CharacterLength(std::string_view bytes) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80) {
        return first >= 0x20 && first != 0x7F ? 1 : 0;
    }
    size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((first & 0xE0) == 0xC0) {
        length = 2, code = first & 0x1F, least = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3, code = first & 0x0F, least = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4, code = first & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    const bool c1 = code >= 0x80 && code <= 0x9F;
    return code < least || code > 0x10FFFF || surrogate || c1 ? 0 : length;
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
