#include "window/FurtherSetCaption.h"

#include <string_view>

#include "switcher/Messages.h"
#include "window/WindowTexts.h"

namespace window {

namespace {

// 'ДРУГИЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ  -  < ' (36 bytes)
constexpr std::string_view kPrefix =
    "\xC4\xD0\xD3\xC3\xC8\xC5  \xCD\xC0\xD1\xD2\xD0\xCE\xC9\xCA\xC8  "
    "\xD3\xCF\xD0\xC0\xC2\xCB\xC5\xCD\xC8\xDF  -  < ";
constexpr std::string_view kSuffix = " >";
// 'Ч', the Cyrillic letter that stands for 4.
constexpr std::string_view kFour = "\xD7";
constexpr std::string_view kTen = "IO";

std::string Compose(std::string_view number) {
    std::string caption(kPrefix);
    caption += number;
    caption += kSuffix;
    return caption;
}

}  // namespace

std::string FurtherSetCaption(int number) {
    switch (number) {
        case 3:
            return std::string(kFurtherSetText);
        case 4:
            return Compose(kFour);
        case 10:
            return Compose(kTen);
        default:
            return Compose(switcher::NumberText(number));
    }
}

}  // namespace window
