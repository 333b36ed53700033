#include "text/win32/Windows1251.h"

#include "text/Windows1251.h"

namespace text {

std::wstring DecodeWindows1251(std::string_view bytes) {
    // Every byte of the code page is one UTF-16 unit.
    std::wstring decoded;
    decoded.reserve(bytes.size());
    for (const char byte : bytes) {
        decoded += static_cast<wchar_t>(text::Windows1251Char(byte));
    }
    return decoded;
}

}  // namespace text
