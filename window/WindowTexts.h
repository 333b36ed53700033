#pragma once

#include <string_view>

namespace window {

// The texts of the main window, as Windows-1251 bytes; the comment beside each gives it
// in UTF-8. The button texts write the letter "Ы" as the soft sign "Ь" followed by the
// Latin "I", and separate words by two spaces.

// 'ОСНОВНЬIЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ' (32 bytes)
inline constexpr std::string_view kPrimaryText =
    "\xCE\xD1\xCD\xCE\xC2\xCD\xDCI\xC5  \xCD\xC0\xD1\xD2\xD0\xCE\xC9\xCA\xC8  "
    "\xD3\xCF\xD0\xC0\xC2\xCB\xC5\xCD\xC8\xDF";
// 'АЛЬТЕРНАТИВНЬIЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ' (38 bytes)
inline constexpr std::string_view kSecondaryText =
    "\xC0\xCB\xDC\xD2\xC5\xD0\xCD\xC0\xD2\xC8\xC2\xCD\xDCI\xC5  "
    "\xCD\xC0\xD1\xD2\xD0\xCE\xC9\xCA\xC8  \xD3\xCF\xD0\xC0\xC2\xCB\xC5\xCD\xC8\xDF";
// 'ВЬIХОД' (6 bytes)
inline constexpr std::string_view kQuitText = "\xC2\xDCI\xD5\xCE\xC4";
// 'ДРУГИЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ  -  < З >' (39 bytes): the further-set button at start,
// naming set 3 with the Cyrillic "З" in place of the digit.
inline constexpr std::string_view kAnotherText =
    "\xC4\xD0\xD3\xC3\xC8\xC5  \xCD\xC0\xD1\xD2\xD0\xCE\xC9\xCA\xC8  "
    "\xD3\xCF\xD0\xC0\xC2\xCB\xC5\xCD\xC8\xDF  -  < \xC7 >";
inline constexpr std::string_view kLessText = "<";
inline constexpr std::string_view kMoreText = ">";

// The about box on F1.
inline constexpr std::string_view kAboutTitle = "Redazo 1.1 by Vaziv";
// 'Утилита для быстрого переключения\nмежду настройками управления (до 10)\nMicrosoft Flight
// Simulator`а 2004.\n\nверсия 1.1.' (118 bytes; a grave accent before the case ending "а")
inline constexpr std::string_view kAboutText =
    "\xD3\xF2\xE8\xEB\xE8\xF2\xE0 \xE4\xEB\xFF \xE1\xFB\xF1\xF2\xF0\xEE\xE3\xEE "
    "\xEF\xE5\xF0\xE5\xEA\xEB\xFE\xF7\xE5\xED\xE8\xFF\n\xEC\xE5\xE6\xE4\xF3 "
    "\xED\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE0\xEC\xE8 \xF3\xEF\xF0\xE0\xE2\xEB\xE5\xED\xE8\xFF "
    "(\xE4\xEE 10)\nMicrosoft Flight Simulator`\xE0 2004.\n\n\xE2\xE5\xF0\xF1\xE8\xFF 1.1.";

// The answers of a question box: 'Да' and 'Нет'.
inline constexpr std::string_view kYesText = "\xC4\xE0";
inline constexpr std::string_view kNoText = "\xCD\xE5\xF2";
// What shows and hides the reason in a box's details: 'Подробнее' and 'Скрыть
// подробности' (a toolkit whose button opens a further area adds its "...").
inline constexpr std::string_view kShowDetailsText = "\xCF\xEE\xE4\xF0\xEE\xE1\xED\xE5\xE5";
inline constexpr std::string_view kHideDetailsText =
    "\xD1\xEA\xF0\xFB\xF2\xFC \xEF\xEE\xE4\xF0\xEE\xE1\xED\xEE\xF1\xF2\xE8";

// The window's caption and the application's name.
inline constexpr std::string_view kApplicationTitle = "Redazo";

}  // namespace window
