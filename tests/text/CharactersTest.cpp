#include "text/Characters.h"

#include <gtest/gtest.h>

#include <string>

// The case of ASCII letters only is folded: the bytes of other letters (UTF-8 or a code
// page's) stay as they are, and so compare unequal.
TEST(Characters, FoldTheCaseOfAsciiLettersOnly) {
    static_assert(text::FoldAscii('F') == 'f' && text::FoldAscii('[') == '[' &&
                  text::FoldAscii('@') == '@');
    EXPECT_TRUE(text::EqualsIgnoringAsciiCase("Software\\Wine", "SOFTWARE\\wine"));
    EXPECT_FALSE(text::EqualsIgnoringAsciiCase("\xC0", "\xE0"));  // Windows-1251 А and а
    EXPECT_FALSE(text::EqualsIgnoringAsciiCase("fs9", "fs9 "));
    EXPECT_TRUE(text::EndsWithIgnoringAsciiCase("C:\\FS9\\FS9.EXE", "\\fs9.exe"));
    EXPECT_FALSE(text::EndsWithIgnoringAsciiCase("exe", "fs9.exe"));
    static_assert(text::HexDigit('7') == 7 && text::HexDigit('b') == 11 &&
                  text::HexDigit('F') == 15 && text::HexDigit('g') == -1);
}

// Each length of UTF-8, at both ends of its range.
TEST(Characters, WriteACharacterAsUtf8) {
    struct Case {
        char32_t code;
        std::string utf8;
    };
    const Case cases[] = {
        {0x00, std::string(1, '\0')},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x41F, "\xD0\x9F"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFD, "\xEF\xBF\xBD"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.code));
        std::string out = "x";
        text::AppendUtf8(out, c.code);
        EXPECT_EQ(out, "x" + c.utf8);
    }
}
