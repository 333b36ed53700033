#include <gtest/gtest.h>

#include <string>

#include "profile/ProfileDocument.h"

namespace {

// `name` with the case of every ASCII letter turned over.
std::string Swapped(std::string name) {
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return name;
}

}  // namespace

// Names are found ignoring ASCII case whatever their length: long names are
// hashed word by word, and every word must be folded the same way.
TEST(ProfileNameCase, NamesOfAnyLengthMatchIgnoringCase) {
    const std::string letters = "Keyboard_Main_Extended_Joystick_Button_Down_";
    for (size_t length = 1; length <= letters.size(); ++length) {
        const std::string name = letters.substr(0, length);
        SCOPED_TRACE(name);
        profile::ProfileDocument document =
            profile::ProfileDocument::Parse("[" + name + "]\r\n" + name + "=old\r\n");

        EXPECT_EQ(document.ReadString(Swapped(name), Swapped(name), "missing"), "old");
        document.WriteString(Swapped(name), Swapped(name), "new");
        EXPECT_EQ(document.Text(), "[" + name + "]\r\n" + name + "=new\r\n");
    }
}
