#include "gradientbutton/win32/Windows1251.h"

#include <windows.h>

#include <climits>

namespace gradientbutton {

namespace {
constexpr UINT kCyrillicCodePage = 1251;
}

std::wstring DecodeWindows1251(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) {
        return {};
    }
    const int size = static_cast<int>(bytes.size());
    // Every byte of the code page is one UTF-16 unit.
    std::wstring text(bytes.size(), L'\0');
    const int written =
        MultiByteToWideChar(kCyrillicCodePage, 0, bytes.data(), size, text.data(), size);
    text.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return text;
}

}  // namespace gradientbutton
