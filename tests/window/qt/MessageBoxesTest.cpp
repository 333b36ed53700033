#include <gtest/gtest.h>

#include <string>

#include "window/qt/BoxCloser.h"
#include "window/qt/MessageBoxes.h"

TEST(ExceptionBox, IsTitledRedazoWithTheMessageEndingInAFullStop) {
    struct Case {
        std::string message;
        QString text;
    };
    const Case cases[] = {
        {"std::bad_alloc", "std::bad_alloc."},
        {"List index out of bounds (3).", "List index out of bounds (3)."},
        {"", ""},
        {"\xd0\xa4\xd0\xb0\xd0\xb9\xd0\xbb", "Файл."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(window::ExceptionText(c.message), c.text) << c.message;
    }
    BoxCloser closer;
    window::ShowExceptionBox("std::bad_alloc");
    ASSERT_EQ(closer.boxes.size(), 1u);
    EXPECT_EQ(closer.boxes[0].title, "Redazo");
    EXPECT_EQ(closer.boxes[0].text, "std::bad_alloc.");
    EXPECT_EQ(closer.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(closer.boxes[0].buttons, QStringList{"OK"});
}
