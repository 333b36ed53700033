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
constexpr std::string_view kSimulatorRunningOnSave = text::Windows1251<
    "Внимание! Симулятор запущен: своё управление он запишет в «fs9.cfg» только при "
    "выходе.\n"
    "Закройте симулятор и попробуйте снова.">;
constexpr std::string_view kBusy = text::Windows1251<
    "Внимание! Сейчас выполняется другое переключение.\n"
    "Дождитесь его окончания и попробуйте снова.">;
constexpr std::string_view kErrorTitle = text::Windows1251<"ошибка (код ">;
constexpr std::string_view kWarningTitle = text::Windows1251<"предупреждение (код ">;
constexpr std::string_view kReadyTitle = text::Windows1251<"готово">;

Message Make(std::string_view text, std::string_view title, MessageKind kind) {
    Message message;
    message.text = text;
    message.title = title;
    message.kind = kind;
    return message;
}

// A code as the table of messages writes it: "0x" and three hexadecimal digits, "0x00A".
std::string CodeText(int code) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string("0x") + kDigits[(code >> 8) & 0xF] + kDigits[(code >> 4) & 0xF] +
           kDigits[code & 0xF];
}

std::string ErrorTitle(int code) {
    return std::string(kErrorTitle) + CodeText(code) + ")";
}
std::string WarningTitle(int code) {
    return std::string(kWarningTitle) + CodeText(code) + ")";
}

}  // namespace

std::string NumberText(int number) {
    return std::to_string(number);
}

Message RegistryErrorMessage() {
    return Make(kRegistryError, ErrorTitle(0x001), MessageKind::Error);
}

Message SettingsMissingMessage() {
    return Make(kSettingsMissing, ErrorTitle(0x002), MessageKind::Error);
}

Message SimulatorMissingMessage() {
    return Make(kSimulatorMissing, WarningTitle(0x003), MessageKind::Warning);
}

Message BackupQuestion() {
    return Make(kBackupQuestion, WarningTitle(0x004), MessageKind::Question);
}

Message PrimarySetMissingMessage() {
    return Make(kPrimarySetMissing, ErrorTitle(0x005), MessageKind::Error);
}

Message SecondarySetMissingMessage() {
    return Make(kSecondarySetMissing, ErrorTitle(0x006), MessageKind::Error);
}

Message SimulatorRunningMessage() {
    return Make(kSimulatorRunning, WarningTitle(0x009), MessageKind::Warning);
}

Message SimulatorRunningOnSaveMessage() {
    return Make(kSimulatorRunningOnSave, WarningTitle(0x00A), MessageKind::Warning);
}

Message BusyMessage() {
    return Make(kBusy, WarningTitle(0x012), MessageKind::Warning);
}

Message SwitchFailedMessage(int set) {
    const std::string text =
        std::string(kFailurePrefix) + NumberText(set) + std::string(kFailureSuffix);
    return Make(text, ErrorTitle(set == 1 ? 0x007 : 0x008), MessageKind::Error);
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
