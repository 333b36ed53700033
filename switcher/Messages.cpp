#include "switcher/Messages.h"

#include <string>

#include "text/Windows1251.h"

namespace switcher {

namespace {

// The texts as the user reads them, in Windows-1251.
constexpr std::string_view kRegistryError = text::Windows1251<
    "Внимание! Не удалось прочитать данные о нахождении папки симулятора в системном "
    "реестре.\n"
    "Разрешите программе доступ на чтение данных из реестра и попробуйте снова.">;
constexpr std::string_view kSettingsMissing = text::Windows1251<
    "Внимание! Не найден файл «fs9.cfg» в директории настроек симулятора.\n"
    "Продолжение работы невозможно.">;
constexpr std::string_view kSimulatorMissing = text::Windows1251<
    "Внимание! Не найден файл «fs9.exe» в директории на уровень выше текущей.\n"
    "Автоматический запуск симулятора не будет произведён.">;
constexpr std::string_view kBackupQuestion = text::Windows1251<
    "Внимание! Не удаётся сделать резервную копию файла «fs9.cfg».\n"
    "Вы всё ещё желаете продолжить?">;
constexpr std::string_view kPrimarySetMissing = text::Windows1251<
    "Внимание! Файл основных настроек управления «1.cfg» не найден в текущей директории.\n"
    "Подготовьте файлы «1.cfg» и «2.cfg» и попробуйте снова.">;
constexpr std::string_view kSecondarySetMissing = text::Windows1251<
    "Внимание! Файл альтернативных настроек управления «2.cfg» не найден в текущей "
    "директории.\n"
    "Подготовьте файлы «1.cfg» и «2.cfg» и попробуйте снова.">;
constexpr std::string_view kFailurePrefix = text::Windows1251<
    "Внимание! Не удалось изменить настройки управления на требуемые.\n"
    "Возможные причины:\n"
    "\t* файл «fs9.cfg» или «">;
constexpr std::string_view kFailureSuffix = text::Windows1251<
    ".cfg» не найден;\n"
    "\t* файл «fs9.cfg» или его директория имеют доступ только для чтения;\n"
    "\t* данный конфигурационных файлов несопоставимы друг с другом;\n"
    "\t* произошла внутренняя ошибка программы или системы.">;
constexpr std::string_view kReadyPrimary = text::Windows1251<
    "Установлены основные настройки управления.\n"
    "Симулятор готов к запуску.">;
constexpr std::string_view kReadySecondary = text::Windows1251<
    "Установлены альтернативные настройки управления.\n"
    "Симулятор готов к запуску.">;
constexpr std::string_view kReadyFurtherPrefix =
    text::Windows1251<"Установлены настройки управления под номером ">;
constexpr std::string_view kReadyFurtherSuffix = text::Windows1251<".\nСимулятор готов к запуску.">;
constexpr std::string_view kSimulatorRunning = text::Windows1251<
    "Внимание! Симулятор уже запущен. При выходе он перезапишет файл «fs9.cfg», и "
    "переключение будет потеряно.\n"
    "Закройте симулятор и попробуйте снова.">;
constexpr std::string_view kErrorTitle = text::Windows1251<"ошибка (код 0x00">;
constexpr std::string_view kWarningTitle = text::Windows1251<"предупреждение (код 0x00">;
constexpr std::string_view kReadyTitle = text::Windows1251<"готово">;

Message Make(std::string_view text, std::string_view title, MessageKind kind) {
    Message message;
    message.text = text;
    message.title = title;
    message.kind = kind;
    return message;
}

std::string ErrorTitle(int code) {
    return std::string(kErrorTitle) + NumberText(code) + ")";
}
std::string WarningTitle(int code) {
    return std::string(kWarningTitle) + NumberText(code) + ")";
}

}  // namespace

std::string NumberText(int number) {
    return std::to_string(number);
}

Message RegistryErrorMessage() {
    return Make(kRegistryError, ErrorTitle(1), MessageKind::Error);
}

Message SettingsMissingMessage() {
    return Make(kSettingsMissing, ErrorTitle(2), MessageKind::Error);
}

Message SimulatorMissingMessage() {
    return Make(kSimulatorMissing, WarningTitle(3), MessageKind::Warning);
}

Message BackupQuestion() {
    return Make(kBackupQuestion, WarningTitle(4), MessageKind::Question);
}

Message PrimarySetMissingMessage() {
    return Make(kPrimarySetMissing, ErrorTitle(5), MessageKind::Error);
}

Message SecondarySetMissingMessage() {
    return Make(kSecondarySetMissing, ErrorTitle(6), MessageKind::Error);
}

Message SimulatorRunningMessage() {
    return Make(kSimulatorRunning, WarningTitle(9), MessageKind::Warning);
}

Message SwitchFailedMessage(int set) {
    const std::string text =
        std::string(kFailurePrefix) + NumberText(set) + std::string(kFailureSuffix);
    return Make(text, ErrorTitle(set == 1 ? 7 : 8), MessageKind::Error);
}

Message ReadyMessage(int set) {
    std::string text;
    if (set == 1) {
        text = kReadyPrimary;
    } else if (set == 2) {
        text = kReadySecondary;
    } else {
        text =
            std::string(kReadyFurtherPrefix) + NumberText(set) + std::string(kReadyFurtherSuffix);
    }
    return Make(text, kReadyTitle, MessageKind::Information);
}

}  // namespace switcher
