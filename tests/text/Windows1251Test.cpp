#include "text/Windows1251.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

// The bytes made when compiling are those the conversion at run time gives, and end in a
// zero for code that hands them on as a C string.
TEST(Windows1251, TextsWrittenInUtf8BecomeTheirBytesWhenCompiled) {
    constexpr std::string_view compiled = text::Windows1251<"Ёж «fs9.cfg» № 3 — €\n">;
    static_assert(compiled ==
                  "\xA8\xE6 \xAB"
                  "fs9.cfg\xBB \xB9 3 \x97 \x88\n");
    EXPECT_EQ(compiled.data()[compiled.size()], '\0');
    EXPECT_EQ(std::optional(std::string(compiled)),
              text::Windows1251FromUtf8("Ёж «fs9.cfg» № 3 — €\n"));
    EXPECT_EQ(text::Windows1251<"">, "");
}

// Every byte but the unused one comes back from its character: the encoder and the decoder
// read the same table, and the UTF-8 of two and three bytes is read right.
TEST(Windows1251, EncodesEveryCharacterOfTheCodePageBackToItsByte) {
    for (int byte = 0; byte <= 0xFF; ++byte) {
        if (byte == 0x98) {
            continue;
        }
        const std::string bytes(1, static_cast<char>(byte));
        SCOPED_TRACE(byte);
        EXPECT_EQ(text::Windows1251FromUtf8(text::Utf8FromWindows1251(bytes)), bytes);
    }
}

// A text with a character the code page lacks, or that is no UTF-8, has no bytes at all:
// nothing is dropped or replaced in silence.
TEST(Windows1251, RefusesCharactersTheCodePageLacksAndBrokenUtf8) {
    const std::string_view cases[] = {
        "ok ÿ",                     // U+00FF, a Latin letter the code page lacks
        "ok \u0098",                // U+0098, where the code page leaves its byte unused
        "ok \uFFFD",                // the replacement character the unused byte decodes to
        "ok \U0001F600",            // beyond U+FFFF
        "ok \x98",                  // a continuation byte without a lead
        "ok \xD0",                  // a lead byte at the end
        "ok \xD0 A",                // a lead byte without its continuation
        "ok \xC0\x80",              // an overlong zero
        "ok \xE0\x90\x90",          // an overlong "А"
        "ok \xED\xA0\x80",          // a surrogate
        "ok \xF8\x88\x80\x80\x80",  // no lead byte of UTF-8 at all
    };
    for (const std::string_view utf8 : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(utf8)));
        EXPECT_EQ(text::Windows1251FromUtf8(utf8), std::nullopt);
    }
}

// A text the pilot gave is shown back as far as the code page has it: a "?" stands for
// each character it lacks and for each byte that is no UTF-8, one for each, so that what
// follows stays where it was.
TEST(Windows1251, ShowsWhatTheCodePageLacksAsQuestionMarks) {
    struct Case {
        std::string_view utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"", ""},
        {"set 2", "set 2"},
        {"Набор №2",
         "\xCD\xE0\xE1\xEE\xF0 \xB9"
         "2"},
        {"ÿ2", "?2"},           // a Latin letter the code page lacks
        {"\U0001F600x", "?x"},  // four bytes, one character
        {"a\x98"
         "b",
         "a?b"},              // a continuation byte without a lead
        {"a\xD0", "a?"},      // a lead byte at the end
        {"a\xD0 b", "a? b"},  // a lead byte without its continuation
        {"\xC0\x80", "??"},   // an overlong zero: two bytes of no UTF-8
        {"\xED\xA0\x80!",
         "?"
         "?"
         "?!"},                             // a surrogate
        {"\xF8\x88\x80\x80\x80", "?????"},  // no lead byte of UTF-8 at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.utf8)));
        EXPECT_EQ(text::Windows1251OrQuestionMarks(c.utf8), c.bytes);
    }
}

// The code page's letters and signs come out as the same characters in UTF-8.
TEST(Windows1251, DecodesToUtf8) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"", ""},
        {"fs9.cfg", "fs9.cfg"},
        {"\xC0\xDF\xE0\xFF", "АЯая"},
        {"\xA8\xB8", "Ёё"},
        {"\xAB"
         "fs9.cfg\xBB",
         "«fs9.cfg»"},
        {"\x80\x88\xB9", "Ђ€№"},
        {"\x98", "\xEF\xBF\xBD"},  // the one byte the code page leaves unused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text::Utf8FromWindows1251(c.bytes), c.text);
    }
}
