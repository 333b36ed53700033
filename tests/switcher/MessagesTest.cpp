/*
 * Checks the message boxes built by switcher/Messages.h. Each Message carries its text and title
 * as Windows-1251 bytes, a kind and an optional cause. Expected texts are written in UTF-8 and
 * converted with text::Windows1251FromUtf8, which returns an optional, so each actual value is
 * wrapped in std::optional before the comparison; fixed titles use the text::Windows1251 template
 * instead. Byte counts confirm that every character takes one byte, and the cases with different
 * set numbers check where the number sits in each text.
 */
#include "switcher/Messages.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "text/Windows1251.h"

using namespace switcher;

namespace {

// The UTF-8 failure text of set 1, from which FailureOfSet derives the texts of the other numbers.
const std::string kFailure1 =
    "Внимание! Не удалось изменить настройки управления на требуемые.\nВозможные причины:\n\t* "
    "файл «fs9.cfg» или «1.cfg» не найден;\n\t* файл «fs9.cfg» или его директория имеют доступ "
    "только для чтения;\n\t* данный конфигурационных файлов несопоставимы друг с другом;\n\t* "
    "произошла внутренняя ошибка программы или системы.";

// The failure text of set `number`: its number in place of the 1 of "«1.cfg»".
std::string FailureOfSet(const std::string& number) {
    // The first "1.cfg" is the set's name, since "fs9.cfg" does not contain it. Skipping one
    // character after it drops just the "1", so "10" makes the text one character longer: 310
    // bytes for set 1, 311 for set 10.
    const size_t one = kFailure1.find("1.cfg");
    return kFailure1.substr(0, one) + number + kFailure1.substr(one + 1);
}

}  // namespace

// Each message as the pilot reads it. Its Windows-1251 text holds one byte a character,
// «, », ё and the Cyrillic letters included: `bytes` counts them.
TEST(Messages, HaveTheirExactBytesTitlesAndKinds) {
    // bytes is the expected length of the Windows-1251 text; it equals the character count because
    // each character is one byte.
    struct Case {
        Message message;
        std::string text;
        std::string title;
        MessageKind kind;
        std::size_t bytes;
    };
    // Set 1's failure has its own code 0x007, while sets 2 and 10 share 0x008. ReadyMessage words
    // sets 1 and 2 by name and sets 3 and 10 by their number.
    const Case cases[] = {
        {RegistryErrorMessage(),
         "Внимание! Не удалось прочитать данные о нахождении папки симулятора в системном "
         "реестре.\nРазрешите программе доступ на чтение данных из реестра и попробуйте снова.",
         "ошибка (код 0x001)", MessageKind::Error, 163},
        {SettingsMissingMessage(),
         "Внимание! Не найден файл «fs9.cfg» в директории настроек симулятора.\n"
         "Продолжение работы невозможно.",
         "ошибка (код 0x002)", MessageKind::Error, 99},
        {SimulatorMissingMessage(),
         "Внимание! Не найден файл «fs9.exe» в директории на уровень выше текущей.\n"
         "Автоматический запуск симулятора не будет произведён.",
         "предупреждение (код 0x003)", MessageKind::Warning, 126},
        {BackupQuestion(),
         "Внимание! Не удаётся сделать резервную копию файла «fs9.cfg».\n"
         "Вы всё ещё желаете продолжить?",
         "предупреждение (код 0x004)", MessageKind::Question, 92},
        {PrimarySetMissingMessage(),
         "Внимание! Файл основных настроек управления «1.cfg» не найден в текущей директории.\n"
         "Подготовьте файлы «1.cfg» и «2.cfg» и попробуйте снова.",
         "ошибка (код 0x005)", MessageKind::Error, 139},
        {SecondarySetMissingMessage(),
         "Внимание! Файл альтернативных настроек управления «2.cfg» не найден в текущей "
         "директории.\nПодготовьте файлы «1.cfg» и «2.cfg» и попробуйте снова.",
         "ошибка (код 0x006)", MessageKind::Error, 145},
        {SwitchFailedMessage(1), kFailure1, "ошибка (код 0x007)", MessageKind::Error, 310},
        {SwitchFailedMessage(2), FailureOfSet("2"), "ошибка (код 0x008)", MessageKind::Error, 310},
        {SwitchFailedMessage(10), FailureOfSet("10"), "ошибка (код 0x008)", MessageKind::Error,
         311},
        {SimulatorRunningMessage(),
         "Внимание! Симулятор уже запущен. При выходе он перезапишет файл «fs9.cfg», и "
         "переключение будет потеряно.\nЗакройте симулятор и попробуйте снова.",
         "предупреждение (код 0x009)", MessageKind::Warning, 144},
        {ReadyMessage(1), "Установлены основные настройки управления.\nСимулятор готов к запуску.",
         "готово", MessageKind::Information, 69},
        {ReadyMessage(2),
         "Установлены альтернативные настройки управления.\nСимулятор готов к запуску.", "готово",
         MessageKind::Information, 75},
        {ReadyMessage(3),
         "Установлены настройки управления под номером 3.\nСимулятор готов к запуску.", "готово",
         MessageKind::Information, 74},
        {ReadyMessage(10),
         "Установлены настройки управления под номером 10.\nСимулятор готов к запуску.", "готово",
         MessageKind::Information, 75},
        {SimulatorRunningOnSaveMessage(),
         "Внимание! Симулятор запущен: своё управление он запишет в «fs9.cfg» только при "
         "выходе.\nЗакройте симулятор и попробуйте снова.",
         "предупреждение (код 0x00A)", MessageKind::Warning, 125},
        {BusyMessage(),
         "Внимание! Сейчас выполняется другое переключение.\n"
         "Дождитесь его окончания и попробуйте снова.",
         "предупреждение (код 0x012)", MessageKind::Warning, 93},
        {SimulatorNotStartedMessage(10),
         "Внимание! Набор 10 применён, но запустить симулятор не удалось.\n"
         "Запустите его сами.",
         "предупреждение (код 0x013)", MessageKind::Warning, 83},
        {NoWine32BitPartMessage({}, "/usr/bin/wine"),
         "Внимание! У Wine, которым запускается симулятор, нет 32-битной части, и симулятор не "
         "запустится.\nУстановите её или выберите другой Wine (см. подробности).",
         "предупреждение (код 0x016)", MessageKind::Warning, 154},
        {NoControlsSectionsMessage(),
         "Внимание! В файле «fs9.cfg» нет разделов управления.\nНастройте управление в "
         "симуляторе, закройте его и попробуйте снова.",
         "ошибка (код 0x00B)", MessageKind::Error, 120},
        {ReplaceSetQuestion(3),
         "Внимание! Набор «3.cfg» уже есть.\nЗаменить его управлением из «fs9.cfg»?",
         "предупреждение (код 0x00C)", MessageKind::Question, 72},
        {SaveFailedMessage(10, {}),
         "Внимание! Не удалось сохранить набор «10.cfg».\nНабор остался прежним.",
         "ошибка (код 0x00D)", MessageKind::Error, 69},
        {SetSavedMessage(2, 4, 0), "Набор «2.cfg» сохранён: разделов управления — 4.", "готово",
         MessageKind::Information, 48},
        {SetSavedMessage(7, 12, 3),
         "Набор «7.cfg» сохранён: разделов управления — 12.\nСтрок, которые при переключении не "
         "вернутся в прежнем виде (повторы ключей, комментарии), — 3.",
         "готово", MessageKind::Information, 144},
        {NoFreeSetMessage(),
         "Внимание! Наборы с 3 по 10 уже есть.\nЗамените один из них через меню его кнопки.",
         "ошибка (код 0x014)", MessageKind::Error, 80},
        {SetFitsMessage(1), "Набор «1.cfg» будет применён полностью.", "готово",
         MessageKind::Information, 39},
        {SetUnreadableMessage(4, {}), "Внимание! Не удалось прочитать набор «4.cfg».",
         "ошибка (код 0x00F)", MessageKind::Error, 45},
        {SettingsUnreadableOnCheckMessage(4, {}),
         "Внимание! Не удалось прочитать файл «fs9.cfg»: набор «4.cfg» не проверен.",
         "ошибка (код 0x015)", MessageKind::Error, 73},
        {NoBackupMessage(), "Внимание! Файл «fs9.backup» не найден: переключений ещё не было.",
         "ошибка (код 0x010)", MessageKind::Error, 64},
        {RestoreFailedMessage({}),
         "Внимание! Не удалось вернуть управление из «fs9.backup».\nФайлы остались прежними.",
         "ошибка (код 0x011)", MessageKind::Error, 81},
        {RestoredMessage(), "Управление возвращено из «fs9.backup».\nПовторите, чтобы отменить.",
         "готово", MessageKind::Information, 65},
    };
    for (const Case& c : cases) {
        // The trace carries the title and the text's first line, so a failing case can be told
        // apart from the others.
        SCOPED_TRACE(c.title + " " + c.text.substr(0, c.text.find('\n')));
        EXPECT_EQ(std::optional(c.message.text), text::Windows1251FromUtf8(c.text));
        EXPECT_EQ(std::optional(c.message.title), text::Windows1251FromUtf8(c.title));
        EXPECT_EQ(c.message.kind, c.kind);
        // The size check catches a character that turned into more than one byte even where the
        // converted text still matches.
        EXPECT_EQ(c.message.text.size(), c.bytes);
    }
}

// One line a problem, in the order the switch meets them: the sections "fs9.cfg" lacks,
// then the look-alikes, then a set that changes nothing. The names are the set's own
// bytes, already in the code page.
TEST(Messages, SetDoesNotFitNamesEachProblemOnALine) {
    // missing holds the set's own bytes, already in Windows-1251, so the Cyrillic name is built
    // with the template rather than converted. The expected text puts the missing sections first,
    // then the look-alike, then the line for a set that changes nothing.
    SetFit fit;
    fit.missing = {"JOYSTICK_MAIN.1", "KEYBOARD_" + std::string(text::Windows1251<"Пилот">)};
    fit.lookAlikes = {"Keyboard_Slew"};
    fit.replacesNone = true;

    const Message message = SetDoesNotFitMessage(9, fit);

    EXPECT_EQ(std::optional(message.text),
              text::Windows1251FromUtf8(
                  "Внимание! Набор «9.cfg» будет применён не полностью:\n"
                  "— раздела [JOYSTICK_MAIN.1] нет в «fs9.cfg»: устройство не было подключено, "
                  "когда симулятор запускался в последний раз\n"
                  "— раздела [KEYBOARD_Пилот] нет в «fs9.cfg»: устройство не было подключено, "
                  "когда симулятор запускался в последний раз\n"
                  "— [Keyboard_Slew] не раздел управления: их имена начинаются с JOYSTICK, "
                  "KEYBOARD или CONTROLS заглавными буквами\n"
                  "— набор не меняет ни одного раздела управления"));
    EXPECT_EQ(message.title, text::Windows1251<"предупреждение (код 0x00E)">);
    EXPECT_EQ(message.kind, MessageKind::Warning);
    EXPECT_FALSE(message.cause.has_value());

    // With only replacesNone set, the text is the opening line followed by that single problem
    // line.
    SetFit none;
    none.replacesNone = true;
    EXPECT_EQ(std::optional(SetDoesNotFitMessage(2, none).text),
              text::Windows1251FromUtf8("Внимание! Набор «2.cfg» будет применён не полностью:\n"
                                        "— набор не меняет ни одного раздела управления"));
}

// The boxes of a failure carry its cause for their details; the others carry none.
TEST(Messages, FailuresCarryTheirCause) {
    // Each failure box must copy all three fields of the cause it was given.
    const FailureCause cause{"/x/3.cfg", FailureKind::ReadOnly, "EACCES"};
    for (const Message& message :
         {SaveFailedMessage(3, cause), SetUnreadableMessage(3, cause),
          SettingsUnreadableOnCheckMessage(3, cause), RestoreFailedMessage(cause)}) {
        SCOPED_TRACE(message.title);
        ASSERT_TRUE(message.cause.has_value());
        EXPECT_EQ(message.cause->file, "/x/3.cfg");
        EXPECT_EQ(message.cause->kind, FailureKind::ReadOnly);
        EXPECT_EQ(message.cause->systemError, "EACCES");
    }
    // None of these boxes is built from a cause, so none may carry one.
    for (const Message& message : {NoControlsSectionsMessage(), ReplaceSetQuestion(3),
                                   NoBackupMessage(), NoFreeSetMessage(), BusyMessage()}) {
        EXPECT_FALSE(message.cause.has_value()) << message.title;
    }
}

// The code in a title is hexadecimal with three digits, capital letters: 0x00A, not the
// decimal 0x0010.
TEST(Messages, TitlesWriteTheCodeInHexadecimal) {
    EXPECT_EQ(SimulatorRunningOnSaveMessage().title,
              text::Windows1251<"предупреждение (код 0x00A)">);
    EXPECT_EQ(BusyMessage().title, text::Windows1251<"предупреждение (код 0x012)">);
    EXPECT_EQ(SimulatorRunningMessage().title, text::Windows1251<"предупреждение (код 0x009)">);
}

TEST(Messages, AreSingleByteTextsOfTheExpectedLength) {
    // «, », ё and the Cyrillic letters are one byte each in Windows-1251.
    EXPECT_EQ(SettingsMissingMessage().title.size(), 18u);
    // 26 bytes: the 14-letter word instead of the 6-letter one, so 14+1+4+1+6.
    EXPECT_EQ(BackupQuestion().title.size(), 26u);
    EXPECT_EQ(SimulatorRunningMessage().title.size(), 26u);
    // Compared with raw bytes, so this check does not rest on the converter used by the other
    // tests.
    EXPECT_EQ(ReadyMessage(1).title, "\xE3\xEE\xF2\xEE\xE2\xEE");
    // Sets 2 and 7 both have one-digit numbers, so their texts are the same length; set 10 has one
    // digit more than set 1.
    EXPECT_EQ(SwitchFailedMessage(2).text.size(), SwitchFailedMessage(7).text.size());
    EXPECT_EQ(SwitchFailedMessage(10).text.size(), SwitchFailedMessage(1).text.size() + 1);
}

// 0x017 names what the program was given, in the code page as far as it goes and no longer
// than twenty characters, and what it expects instead.
TEST(Messages, BadArgumentNamesWhatWasGivenAndWhatIsExpected) {
    // The second line is the same in every case; only the first line names what was given.
    const std::string expected =
        "Укажите номер набора от 1 до 10 (только цифры, без нулей впереди) или запустите "
        "программу без него.";
    struct Case {
        std::vector<std::string> arguments;  // UTF-8, as the program is given them
        std::string firstLine;               // UTF-8
    };
    // A single argument is shown quoted. Several are counted and joined by spaces, and empty ones
    // show as nothing between the spaces. The cut falls after twenty characters: "1 2 3 4 5 6 7 8
    // 9 10" is exactly twenty, so the eleventh argument is replaced by the ellipsis. The Cyrillic
    // phrase keeps 14 letters, a space and 5 letters before its ellipsis, while twenty digits are
    // shown whole.
    const Case cases[] = {
        {{"x"}, "Внимание! «x» — не номер набора."},
        {{"02"}, "Внимание! «02» — не номер набора."},
        {{""}, "Внимание! «» — не номер набора."},
        {{"набор№2"}, "Внимание! «набор№2» — не номер набора."},
        // What the code page lacks, and what is no UTF-8, shows as "?", a line break too.
        {{"ÿ\U0001F600\xFF\n2"}, "Внимание! «????2» — не номер набора."},
        // Twenty characters, then the cut is marked.
        {{"12345678901234567890"}, "Внимание! «12345678901234567890» — не номер набора."},
        {{"альтернативные настройки"}, "Внимание! «альтернативные настр…» — не номер набора."},
        {{"1", "2"}, "Внимание! Вместо одного номера набора передано аргументов: 2 («1 2»)."},
        {{"", "2", ""}, "Внимание! Вместо одного номера набора передано аргументов: 3 (« 2 »)."},
        {{"--set", "2", "--launch", "now"},
         "Внимание! Вместо одного номера набора передано аргументов: 4 («--set 2 --launch now»)."},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
         "Внимание! Вместо одного номера набора передано аргументов: 11 («1 2 3 4 5 6 7 8 9 "
         "10…»)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine);
        const Message message = BadArgumentMessage(c.arguments);
        EXPECT_EQ(std::optional(message.text),
                  text::Windows1251FromUtf8(c.firstLine + "\n" + expected));
        EXPECT_EQ(message.title, text::Windows1251<"ошибка (код 0x017)">);
        EXPECT_EQ(message.kind, MessageKind::Error);
        // A bad argument is no failure of a file, so its box carries no cause.
        EXPECT_FALSE(message.cause.has_value());
    }
}
