#include "switcher/Messages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/Windows1251.h"

using namespace switcher;

namespace {

const std::string kFailure1 =
    "Внимание! Не удалось изменить настройки управления на требуемые.\nВозможные причины:\n\t* "
    "файл «fs9.cfg» или «1.cfg» не найден;\n\t* файл «fs9.cfg» или его директория имеют доступ "
    "только для чтения;\n\t* данный конфигурационных файлов несопоставимы друг с другом;\n\t* "
    "произошла внутренняя ошибка программы или системы.";

}  // namespace

TEST(Messages, HaveTheirExactBytesTitlesAndKinds) {
    struct Case {
        Message message;
        std::string text;
        std::string title;
        MessageKind kind;
    };
    const Case cases[] = {
        {RegistryErrorMessage(),
         "Внимание! Не удалось прочитать данные о нахождении папки симулятора в системном "
         "реестре.\nРазрешите программе доступ на чтение данных из реестра и попробуйте снова.",
         "ошибка (код 0x001)", MessageKind::Error},
        {SimulatorMissingMessage(),
         "Внимание! Не найден файл «fs9.exe» в директории на уровень выше текущей.\n"
         "Автоматический запуск симулятора не будет произведён.",
         "предупреждение (код 0x003)", MessageKind::Warning},
        {BackupQuestion(),
         "Внимание! Не удаётся сделать резервную копию файла «fs9.cfg».\n"
         "Вы всё ещё желаете продолжить?",
         "предупреждение (код 0x004)", MessageKind::Question},
        {SecondarySetMissingMessage(),
         "Внимание! Файл альтернативных настроек управления «2.cfg» не найден в текущей "
         "директории.\nПодготовьте файлы «1.cfg» и «2.cfg» и попробуйте снова.",
         "ошибка (код 0x006)", MessageKind::Error},
        {SwitchFailedMessage(1), kFailure1, "ошибка (код 0x007)", MessageKind::Error},
        {SimulatorRunningMessage(),
         "Внимание! Симулятор уже запущен. При выходе он перезапишет файл «fs9.cfg», и "
         "переключение будет потеряно.\nЗакройте симулятор и попробуйте снова.",
         "предупреждение (код 0x009)", MessageKind::Warning},
        {SwitchFailedMessage(10),
         kFailure1.substr(0, kFailure1.find("1.cfg")) + "10" +
             kFailure1.substr(kFailure1.find("1.cfg") + 1),
         "ошибка (код 0x008)", MessageKind::Error},
        {ReadyMessage(2),
         "Установлены альтернативные настройки управления.\nСимулятор готов к запуску.", "готово",
         MessageKind::Information},
        {ReadyMessage(10),
         "Установлены настройки управления под номером 10.\nСимулятор готов к запуску.", "готово",
         MessageKind::Information},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(std::optional(c.message.text), text::Windows1251FromUtf8(c.text));
        EXPECT_EQ(std::optional(c.message.title), text::Windows1251FromUtf8(c.title));
        EXPECT_EQ(c.message.kind, c.kind);
    }
}

TEST(Messages, AreSingleByteTextsOfTheExpectedLength) {
    // «, », ё and the Cyrillic letters are one byte each in Windows-1251.
    EXPECT_EQ(SettingsMissingMessage().text.size(), 99u);
    EXPECT_EQ(SettingsMissingMessage().title.size(), 18u);
    EXPECT_EQ(BackupQuestion().title.size(), 26u);
    EXPECT_EQ(SimulatorRunningMessage().text.size(), 144u);
    EXPECT_EQ(SimulatorRunningMessage().title.size(), 26u);
    EXPECT_EQ(ReadyMessage(1).title, "\xE3\xEE\xF2\xEE\xE2\xEE");
    EXPECT_EQ(SwitchFailedMessage(2).text.size(), SwitchFailedMessage(7).text.size());
    EXPECT_EQ(SwitchFailedMessage(10).text.size(), SwitchFailedMessage(1).text.size() + 1);
}
