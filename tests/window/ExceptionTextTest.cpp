/*
 * Checks that ExceptionText adds a full stop to a message that lacks one, keeps one already there,
 * leaves an empty message empty, and handles non-ASCII text.
 */
#include "window/ExceptionText.h"

#include <gtest/gtest.h>

#include <string>

TEST(ExceptionText, IsTheMessageEndingInAFullStop) {
    struct Case {
        std::string message;
        std::string text;
    };
    const Case cases[] = {
        {"std::bad_alloc", "std::bad_alloc."},
        {"List index out of bounds (3).", "List index out of bounds (3)."},
        {"", ""},
        {"Файл", "Файл."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(window::ExceptionText(c.message), c.text) << c.message;
    }
}
