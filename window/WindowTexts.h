#pragma once

#include <string_view>

#include "text/Windows1251.h"

namespace window {

// The texts of the main window, as Windows-1251 bytes. The button texts write the letter
// "Ы" as the soft sign "Ь" followed by the Latin "I", and separate words by two spaces.

inline constexpr std::string_view kPrimaryText =
    text::Windows1251<"ОСНОВНЬIЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ">;
inline constexpr std::string_view kSecondaryText =
    text::Windows1251<"АЛЬТЕРНАТИВНЬIЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ">;
inline constexpr std::string_view kQuitText = text::Windows1251<"ВЬIХОД">;
// The further-set button at start, naming set 3 with the Cyrillic "З" in place of the
// digit. The other sets' captions put their number between the same "< " and " >" (see
// FurtherSetCaption.h).
inline constexpr std::string_view kFurtherSetText =
    text::Windows1251<"ДРУГИЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ  -  < З >">;
inline constexpr std::string_view kLessText = "<";
inline constexpr std::string_view kMoreText = ">";

// The about box on F1, with the project's version; a grave accent stands before the case
// ending "а".
inline constexpr std::string_view kAboutTitle = "Redazo " REDAZO_VERSION " by Vaziv";
inline constexpr std::string_view kAboutText = text::Windows1251<
    "Утилита для быстрого переключения\nмежду настройками управления (до 10)\n"
    "Microsoft Flight Simulator`а 2004.\n\nверсия " REDAZO_VERSION ".">;

// The answers of a question box.
inline constexpr std::string_view kYesText = text::Windows1251<"Да">;
inline constexpr std::string_view kNoText = text::Windows1251<"Нет">;
// What shows and hides the reason in a box's details (a toolkit whose button opens a
// further area adds its "...").
inline constexpr std::string_view kShowDetailsText = text::Windows1251<"Подробнее">;
inline constexpr std::string_view kHideDetailsText = text::Windows1251<"Скрыть подробности">;

// The buttons' popup menus. A set button's menu names its set: the number follows the
// text of each item, written anew each time the menu opens (MainFormMenus.cpp).
inline constexpr std::string_view kSaveSetItem =
    text::Windows1251<"Сохранить текущее управление FS9 в набор ">;
inline constexpr std::string_view kCheckSetItem = text::Windows1251<"Проверить набор ">;
inline constexpr std::string_view kRestoreItem =
    text::Windows1251<"Вернуть управление из «fs9.backup»">;
inline constexpr std::string_view kSaveAsNewSetItem =
    text::Windows1251<"Сохранить текущее управление FS9 как новый набор">;

// The hints shown while the pointer rests on a button that has a menu.
inline constexpr std::string_view kSetHint =
    text::Windows1251<"Правая кнопка мыши: сохранить или проверить набор">;
inline constexpr std::string_view kQuitHint =
    text::Windows1251<"Правая кнопка мыши: вернуть прежнее управление или сохранить новый набор">;

// The window's caption and the application's name.
inline constexpr std::string_view kApplicationTitle = "Redazo";

}  // namespace window
