#include "window/FurtherSetCaption.h"

#include <cstddef>

#include "switcher/Messages.h"
#include "text/Windows1251.h"
#include "window/WindowTexts.h"

namespace window {

namespace {

// The number as the face shows it: a look-alike letter where it has one.
std::string NumberShown(int number) {
    switch (number) {
        case 3:
            return std::string(text::Windows1251<"З">);
        case 4:
            return std::string(text::Windows1251<"Ч">);
        case 10:
            return "IO";
        default:
            return switcher::NumberText(number);
    }
}

}  // namespace

std::string FurtherSetCaption(int number) {
    // The caption at start, with the number between its "< " and " >" replaced.
    const std::size_t begin = kFurtherSetText.rfind("< ") + 2;
    const std::size_t end = kFurtherSetText.rfind(" >");
    std::string caption(kFurtherSetText.substr(0, begin));
    caption += NumberShown(number);
    caption += kFurtherSetText.substr(end);
    return caption;
}

}  // namespace window
