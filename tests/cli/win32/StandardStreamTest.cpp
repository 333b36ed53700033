#include "cli/win32/StandardStream.h"

#include <gtest/gtest.h>

#include <string>

// A console gets text in pieces; a letter cut between two pieces waits for
// its rest, so that it is not shown as two broken ones.
TEST(StandardStream, ConvertsOnlyWholeLetters) {
    const std::string pilot = "\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82";  // "Пилот"
    const std::string dash = "\xE2\x80\x94";                               // three bytes
    const std::string plane = "\xF0\x9F\x9B\xA9";                          // four bytes
    struct Case {
        std::string text;
        size_t complete;
    };
    const Case cases[] = {
        {"", 0},
        {"fs9.cfg\n", 8},
        {pilot, pilot.size()},
        {pilot.substr(0, 3), 2},
        {"a" + dash, 4},
        {"a" + dash.substr(0, 2), 1},
        {"a" + dash.substr(0, 1), 1},
        {plane, 4},
        {plane.substr(0, 3), 0},
        {"x" + plane.substr(0, 1), 1},
        // Bytes that are no UTF-8 are whole as they stand: nothing waits for them.
        {"a\x80", 2},
        {"a\xFF", 2},
        {"\x80\x80\x80\x80", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(cli::CompleteUtf8Length(c.text), c.complete);
    }
}
