#include <windows.h>

#include "switcher/Cp1251.h"

#include <gtest/gtest.h>

#include "platform/win32/Utf16.h"

std::string Cp1251(const std::string& utf8) {
    const std::wstring wide = platform::Utf8ToWide(utf8);
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    BOOL lost = FALSE;
    std::string out(static_cast<size_t>(size) * 2, '\0');
    const int length =
        WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, wide.data(), size, out.data(),
                            static_cast<int>(out.size()), nullptr, &lost);
    EXPECT_TRUE(length > 0 && !lost) << "not convertible: " << utf8;
    out.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return out;
}
