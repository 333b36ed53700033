/*
 * Checks that ShowExceptionBox shows one critical box titled Redazo with only an OK button, and
 * that a full stop is added to the message.
 */
#include <gtest/gtest.h>

#include <string>

#include "window/qt/BoxCloser.h"
#include "window/qt/MessageBoxes.h"

TEST(ExceptionBox, IsTitledRedazoWithTheMessageEndingInAFullStop) {
    BoxCloser closer;
    window::ShowExceptionBox("std::bad_alloc");
    ASSERT_EQ(closer.boxes.size(), 1u);
    EXPECT_EQ(closer.boxes[0].title, "Redazo");
    EXPECT_EQ(closer.boxes[0].text, "std::bad_alloc.");
    EXPECT_EQ(closer.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(closer.boxes[0].buttons, QStringList{"OK"});
}
