/*
 * Checks each fixed window text and each failure reason against its expected wording. Every case
 * holds the text's bytes as the window keeps them, the same text written in UTF-8, and its
 * expected byte count. The loop converts the UTF-8 text to Windows-1251, compares the result with
 * the stored bytes, and checks the count. Because each Cyrillic letter is one byte in Windows-1251
 * but two in UTF-8, the count equals the number of characters the pilot sees.
 */
#include "window/WindowTexts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "text/Windows1251.h"
#include "window/FailureReasons.h"

using switcher::FailureKind;

// Each text of the window as the pilot reads it. Its Windows-1251 bytes hold one byte a
// character, the Cyrillic letters included: `bytes` counts them.
TEST(WindowTexts, AreTheirWindows1251Texts) {
    // `bytes` comes from the window's constants and `text` is its UTF-8 spelling. `size` is
    // counted in characters, e.g. 6 for the six letters of the exit caption, where UTF-8 would
    // need 12 bytes.
    struct Case {
        std::string bytes;
        std::string text;
        std::size_t size;
    };
    // The version is a build-time macro, so the sizes of both about texts are given as a fixed
    // part plus its length. The title without the version has 16 characters, so a version of 3
    // characters gives 19.
    const std::string version = REDAZO_VERSION;
    // The further-set caption here names set 3 with the letter between the angle brackets, and
    // counts 39 characters with its double spaces.
    const Case cases[] = {
        {std::string(window::kPrimaryText), "ОСНОВНЬIЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ", 32},
        {std::string(window::kSecondaryText), "АЛЬТЕРНАТИВНЬIЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ", 38},
        {std::string(window::kQuitText), "ВЬIХОД", 6},
        {std::string(window::kFurtherSetText), "ДРУГИЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ  -  < З >", 39},
        {std::string(window::kLessText), "<", 1},
        {std::string(window::kMoreText), ">", 1},
        {std::string(window::kYesText), "Да", 2},
        {std::string(window::kNoText), "Нет", 3},
        {std::string(window::kShowDetailsText), "Подробнее", 9},
        {std::string(window::kHideDetailsText), "Скрыть подробности", 18},
        {std::string(window::kApplicationTitle), "Redazo", 6},
        // The about box names the project's version.
        {std::string(window::kAboutTitle), "Redazo " + version + " by Vaziv", 16 + version.size()},
        {std::string(window::kAboutText),
         "Утилита для быстрого переключения\nмежду настройками управления (до 10)\n"
         "Microsoft Flight Simulator`а 2004.\n\nверсия " +
             version + ".",
         115 + version.size()},
        {std::string(window::ReasonText(FailureKind::Other)), "системная ошибка", 16},
        {std::string(window::ReasonText(FailureKind::ReadOnly)), "файл только для чтения", 22},
        {std::string(window::ReasonText(FailureKind::AccessDenied)), "доступ запрещён", 15},
        {std::string(window::ReasonText(FailureKind::InUse)), "файл занят другой программой", 28},
        {std::string(window::ReasonText(FailureKind::ReadOnlyDisk)), "диск только для чтения", 22},
        {std::string(window::ReasonText(FailureKind::NoSpace)), "на диске не хватает места", 25},
        {std::string(window::ReasonText(FailureKind::TooLarge)), "файл слишком велик", 18},
        {std::string(window::ReasonText(FailureKind::NotFound)), "файл или папка не найдены", 25},
        {std::string(window::ReasonText(FailureKind::NotAFolder)), "часть пути не является папкой",
         29},
        {std::string(window::ReasonText(FailureKind::IsAFolder)), "это папка, а не файл", 20},
        {std::string(window::ReasonText(FailureKind::NotARegularFile)), "это не обычный файл", 19},
        {std::string(window::ReasonText(FailureKind::NameTooLong)), "слишком длинный путь к файлу",
         28},
        {std::string(window::ReasonText(FailureKind::DeviceError)),
         "ошибка чтения или записи диска", 30},
        {std::string(window::ReasonText(FailureKind::OutOfMemory)), "не хватает памяти", 17},
        {std::string(window::ReasonText(FailureKind::TooManyOpenFiles)),
         "открыто слишком много файлов", 28},
        {std::string(window::ReasonText(FailureKind::NotTextUtf16)),
         "не текстовый файл настроек (UTF-16)", 35},
        {std::string(window::ReasonText(FailureKind::NotTextNulBytes)),
         "не текстовый файл настроек (в нём нулевые байты)", 48},
        {std::string(window::ReasonText(FailureKind::TooLargeForSettings)),
         "слишком большой для файла настроек", 34},
        {std::string(window::ReasonText(FailureKind::UnwritableKey)),
         "ключ набора нарушил бы строки файла", 35},
        {std::string(window::ReasonText(FailureKind::WrongReadBack)),
         "проверочный ключ [IO] TEST прочитан не таким, каким записан", 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The conversion returns an optional, so a text holding a character with no Windows-1251
        // byte yields none and fails here rather than comparing equal.
        EXPECT_EQ(std::optional(c.bytes), text::Windows1251FromUtf8(c.text));
        // This checks the size of the stored bytes, not of the UTF-8 text, which is longer
        // whenever it holds Cyrillic.
        EXPECT_EQ(c.bytes.size(), c.size);
    }
}
