/*
 * Checks that the Qt decoding turns each Windows-1251 byte into exactly one QString character: all
 * 64 Cyrillic letters, Ё and ё, ASCII, typographic signs, and a zero byte inside the text.
 */
#include "text/qt/Windows1251.h"

#include <gtest/gtest.h>

using text::DecodeWindows1251;

TEST(DecodeWindows1251, MapsEveryCyrillicLetterAndKeepsAscii) {
    // The 64 letters from 0xC0 are U+0410 to U+044F in order.
    for (int byte = 0xC0; byte <= 0xFF; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        const QString decoded = DecodeWindows1251(text);
        ASSERT_EQ(decoded.size(), 1) << byte;
        // Example: byte 0xC2 gives 0x0410 + (0xC2 - 0xC0) = U+0412, В.
        EXPECT_EQ(decoded[0].unicode(), 0x0410 + (byte - 0xC0)) << byte;
    }
    struct Case {
        std::string bytes;
        QString text;
    };
    // The std::string("a\0b", 3) case keeps its zero byte, which a plain literal would end at, so
    // the decoder must carry it through.
    const Case cases[] = {
        {"", QString()},
        {"< 10 >", QStringLiteral("< 10 >")},
        {"\xA8\xB8", QString::fromUtf8("Ёё")},
        {"\xC2\xDB\xD5\xCE\xC4", QString::fromUtf8("ВЫХОД")},
        {"\xCD\xC0\xD1\xD2\xD0\xCE\xC9\xCA\xC8  \xB9 3", QString::fromUtf8("НАСТРОЙКИ  № 3")},
        {"\x88\x96\x97\xAB\xBB", QString::fromUtf8("€–—«»")},
        {std::string("a\0b", 3), QString::fromUtf8("a\0b", 3)},  // a zero byte is a character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeWindows1251(c.bytes), c.text) << c.bytes;
    }
}
