#include <gtest/gtest.h>

#include <string>

#include "platform/StartOutput.h"

// What a failed start shows of its command's output, in a box and on a terminal.
TEST(StartOutput, KeepsTheLastLinesAndShowsEveryByteSafely) {
    std::string thirtyLines;
    std::string lastTwenty;
    for (int i = 1; i <= 30; ++i) {
        thirtyLines += "line " + std::to_string(i) + "\n";
        if (i > 10) {
            lastTwenty += (i > 11 ? "\n" : "") + std::string("line ") + std::to_string(i);
        }
    }
    // 1,000 Cyrillic letters (2,000 bytes) after an "x": the "x" and half of the first
    // letter are cut off.
    std::string letters;
    for (int i = 0; i < 1000; ++i) {
        letters += "\xD0\x96";
    }
    struct Case {
        const char* what;
        std::string bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"nothing", "", ""},
        {"Wine's words, the line breaks at the end left out",
         "it looks like wine32 is missing, you should install it.\n\n",
         "it looks like wine32 is missing, you should install it."},
        {"the last 20 lines of 30", thirtyLines, lastTwenty},
        {"the last 2,000 bytes, no half character",
         "x\xD0\x96" + letters.substr(0, letters.size() - 2) + "\n",
         letters.substr(0, letters.size() - 2)},
        {"Windows-1251 bytes and broken UTF-8 as \\xNN", "\xCF\xF0\xE8 \xD0 \xE2\x82",
         "\\xCF\\xF0\\xE8 \\xD0 \\xE2\\x82"},
        {"control characters as \\xNN, tab and CR LF kept as a tab and a break",
         "a\tb\r\nc\x1B[31md\re\x7F \xC2\x9B", "a\tb\nc\\x1B[31md\\x0De\\x7F \\xC2\\x9B"},
        {"overlong and surrogate encodings as \\xNN", "\xC0\xAF \xED\xA0\x80",
         "\\xC0\\xAF \\xED\\xA0\\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::ShownStartOutput(c.bytes), c.shown);
    }
}
