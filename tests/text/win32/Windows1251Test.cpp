/*
 * Checks that the Windows decoding turns every Windows-1251 byte into one wide character, keeping
 * ASCII and a zero byte inside the text and mapping Cyrillic letters, Ё, ё and signs.
 */
#include "text/win32/Windows1251.h"

#include <gtest/gtest.h>

using text::DecodeWindows1251;

TEST(Win32Windows1251, EveryByteIsOneCharacterOfTheCyrillicCodePage) {
    struct Case {
        std::string bytes;
        std::wstring text;
    };
    const Case cases[] = {
        {"", L""},
        {"OK", L"OK"},
        {"\xC2\xDCI\xD5\xCE\xC4", L"\u0412\u042CI\u0425\u041E\u0414"},  // "ВЬIХОД"
        {"\xE0\xFF\xA8\xB8", L"\u0430\u044F\u0401\u0451"},              // "аяЁё"
        {"\xAB\xBB\x96\xB9", L"\u00AB\u00BB\u2013\u2116"},              // "«»–№"
        {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const Case& c : cases) {
        // The bytes are streamed so that a failure names its case.
        EXPECT_EQ(DecodeWindows1251(c.bytes), c.text) << c.bytes;
    }
}
