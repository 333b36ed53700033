#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "text/Windows1251.h"
#include "window/FurtherSetCaption.h"

using std::size_t;

namespace {

// The caption of a further set as the user reads it, in Windows-1251 bytes.
std::string Caption(const char* numberUtf8) {
    return text::Windows1251FromUtf8(std::string("ДРУГИЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ  -  < ") +
                                     numberUtf8 + " >")
        .value_or("(not in Windows-1251)");
}

}  // namespace

TEST(FurtherSetCaption, WritesEachNumberWithItsLookAlikeLetters) {
    struct Case {
        int number;
        const char* shown;  // UTF-8
        size_t bytes;
    };
    const Case cases[] = {{3, "З", 39}, {4, "Ч", 39}, {5, "5", 39},
                          {7, "7", 39}, {9, "9", 39}, {10, "IO", 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(window::FurtherSetCaption(c.number), Caption(c.shown));
        EXPECT_EQ(window::FurtherSetCaption(c.number).size(), c.bytes);
    }
    // The look-alikes are letters, not digits: Cyrillic Ze and Che, Latin I and O.
    EXPECT_EQ(window::FurtherSetCaption(3)[36], '\xC7');
    EXPECT_EQ(window::FurtherSetCaption(4)[36], '\xD7');
    EXPECT_EQ(window::FurtherSetCaption(10).substr(36), "IO >");
}
