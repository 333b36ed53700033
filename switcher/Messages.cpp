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
constexpr std::string_view kInForceNotStarted = text::Windows1251<
    " применён, но запустить симулятор не удалось.\n"
    "Запустите его сами.">;
constexpr std::string_view kNoWine32BitPart = text::Windows1251<
    "Внимание! У Wine, которым запускается симулятор, нет 32-битной части, и симулятор не "
    "запустится.\n"
    "Установите её или выберите другой Wine (см. подробности).">;
constexpr std::string_view kNoControlsSections = text::Windows1251<
    "Внимание! В файле «fs9.cfg» нет разделов управления.\n"
    "Настройте управление в симуляторе, закройте его и попробуйте снова.">;
constexpr std::string_view kNoFreeSet = text::Windows1251<
    "Внимание! Наборы с 3 по 10 уже есть.\n"
    "Замените один из них через меню его кнопки.">;
constexpr std::string_view kNoBackup =
    text::Windows1251<"Внимание! Файл «fs9.backup» не найден: переключений ещё не было.">;
constexpr std::string_view kRestoreFailed = text::Windows1251<
    "Внимание! Не удалось вернуть управление из «fs9.backup».\n"
    "Файлы остались прежними.">;
constexpr std::string_view kRestored = text::Windows1251<
    "Управление возвращено из «fs9.backup».\n"
    "Повторите, чтобы отменить.">;
// The texts about set N: the pieces around "«N.cfg»".
constexpr std::string_view kSetOpen = text::Windows1251<"«">;
constexpr std::string_view kSetClose = text::Windows1251<".cfg»">;
constexpr std::string_view kWarning = text::Windows1251<"Внимание! ">;
constexpr std::string_view kSetWarning = text::Windows1251<"Внимание! Набор ">;
constexpr std::string_view kSetExists = text::Windows1251<
    " уже есть.\n"
    "Заменить его управлением из «fs9.cfg»?">;
constexpr std::string_view kSaveFailed = text::Windows1251<"Внимание! Не удалось сохранить набор ">;
constexpr std::string_view kSaveFailedEnd = text::Windows1251<".\nНабор остался прежним.">;
constexpr std::string_view kSet = text::Windows1251<"Набор ">;
constexpr std::string_view kSaved = text::Windows1251<" сохранён: разделов управления — ">;
constexpr std::string_view kNotKept = text::Windows1251<
    "\nСтрок, которые при переключении не вернутся в прежнем виде (повторы ключей, "
    "комментарии), — ">;
constexpr std::string_view kFits = text::Windows1251<" будет применён полностью.">;
constexpr std::string_view kDoesNotFit = text::Windows1251<" будет применён не полностью:">;
constexpr std::string_view kMissingSection = text::Windows1251<"\n— раздела [">;
constexpr std::string_view kMissingSectionEnd = text::Windows1251<
    "] нет в «fs9.cfg»: устройство не было подключено, когда симулятор запускался в последний "
    "раз">;
constexpr std::string_view kLookAlike = text::Windows1251<"\n— [">;
constexpr std::string_view kLookAlikeEnd = text::Windows1251<
    "] не раздел управления: их имена начинаются с JOYSTICK, KEYBOARD или CONTROLS "
    "заглавными буквами">;
constexpr std::string_view kReplacesNone =
    text::Windows1251<"\n— набор не меняет ни одного раздела управления">;
constexpr std::string_view kSetUnreadable =
    text::Windows1251<"Внимание! Не удалось прочитать набор ">;
constexpr std::string_view kSettingsUnreadable =
    text::Windows1251<"Внимание! Не удалось прочитать файл «fs9.cfg»: набор ">;
constexpr std::string_view kNotChecked = text::Windows1251<" не проверен.">;
constexpr std::string_view kNotASet = text::Windows1251<"» — не номер набора.\n">;
constexpr std::string_view kSeveralArguments =
    text::Windows1251<"Внимание! Вместо одного номера набора передано аргументов: ">;
constexpr std::string_view kSeveralOpen = text::Windows1251<" («">;
constexpr std::string_view kSeveralClose = text::Windows1251<"»).\n">;
constexpr std::string_view kSetExpected = text::Windows1251<
    "Укажите номер набора от 1 до 10 (только цифры, без нулей впереди) или запустите "
    "программу без него.">;
constexpr std::string_view kCut = text::Windows1251<"…">;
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

Message WithCause(Message message, FailureCause cause) {
    message.cause = std::move(cause);
    return message;
}

// "«N.cfg»".
std::string SetName(int set) {
    return std::string(kSetOpen) + NumberText(set) + std::string(kSetClose);
}

// What the pilot gave, as the window shows it back: in Windows-1251 as far as it goes,
// a control character as "?" too (a line break would break the box's text), and no longer
// than kShownArgumentLength characters, the cut marked by "…".
std::string ShownArgument(std::string_view utf8) {
    std::string shown = text::Windows1251OrQuestionMarks(utf8);
    for (char& byte : shown) {
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) {
            byte = '?';
        }
    }
    if (shown.size() > kShownArgumentLength) {
        shown.resize(kShownArgumentLength);
        shown += kCut;
    }
    return shown;
}

// `before`, the set's name, then `after`.
std::string AboutSet(std::string_view before, int set, std::string_view after) {
    return std::string(before) + SetName(set) + std::string(after);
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

Message SimulatorNotStartedMessage(int set) {
    return Make(std::string(kSetWarning) + NumberText(set) + std::string(kInForceNotStarted),
                WarningTitle(0x013), MessageKind::Warning);
}

Message NoWine32BitPartMessage(const platform::StartArchitecture& found, const std::string& wine) {
    Message message = Make(kNoWine32BitPart, WarningTitle(0x016), MessageKind::Warning);
    // The details are UTF-8, as the window words a failure's.
    message.details = "Wine: " + wine + " — нет 32-битной части" +
                      (found.debianWine ? " (пакета wine32 из Debian).\n" : ".\n");
    if (found.simulatorArch == "i386") {
        message.details += "fs9.exe — 32-битная программа (i386).\n";
    }
    if (found.prefixArch == "win32") {
        message.details += "Префикс Wine — 32-битный (win32).\n";
    }
    if (found.debianWine) {
        message.details += "Команды для Debian (в терминале):\n";
        message.details += platform::kDebianWine32Commands;
    } else {
        message.details +=
            "Выберите Wine с 32-битной частью: другой раннер в лаунчере или Wine, который "
            "называет переменная WINE.";
    }
    return message;
}

Message NoControlsSectionsMessage() {
    return Make(kNoControlsSections, ErrorTitle(0x00B), MessageKind::Error);
}

Message ReplaceSetQuestion(int set) {
    return Make(AboutSet(kSetWarning, set, kSetExists), WarningTitle(0x00C), MessageKind::Question);
}

Message SaveFailedMessage(int set, FailureCause cause) {
    return WithCause(
        Make(AboutSet(kSaveFailed, set, kSaveFailedEnd), ErrorTitle(0x00D), MessageKind::Error),
        std::move(cause));
}

Message SetSavedMessage(int set, size_t sections, size_t linesNotKept) {
    std::string text = AboutSet(kSet, set, kSaved) + std::to_string(sections) + ".";
    if (linesNotKept > 0) {
        text += std::string(kNotKept) + std::to_string(linesNotKept) + ".";
    }
    return Make(text, kReadyTitle, MessageKind::Information);
}

Message NoFreeSetMessage() {
    return Make(kNoFreeSet, ErrorTitle(0x014), MessageKind::Error);
}

Message SetFitsMessage(int set) {
    return Make(AboutSet(kSet, set, kFits), kReadyTitle, MessageKind::Information);
}

Message SetDoesNotFitMessage(int set, const SetFit& fit) {
    std::string text = AboutSet(kSetWarning, set, kDoesNotFit);
    // The names are the set file's own bytes, in its code page as the texts are.
    for (const std::string& section : fit.missing) {
        text += std::string(kMissingSection) + section + std::string(kMissingSectionEnd);
    }
    for (const std::string& section : fit.lookAlikes) {
        text += std::string(kLookAlike) + section + std::string(kLookAlikeEnd);
    }
    if (fit.replacesNone) {
        text += kReplacesNone;
    }
    return Make(text, WarningTitle(0x00E), MessageKind::Warning);
}

Message SetUnreadableMessage(int set, FailureCause cause) {
    return WithCause(
        Make(AboutSet(kSetUnreadable, set, "."), ErrorTitle(0x00F), MessageKind::Error),
        std::move(cause));
}

Message SettingsUnreadableOnCheckMessage(int set, FailureCause cause) {
    return WithCause(Make(AboutSet(kSettingsUnreadable, set, kNotChecked), ErrorTitle(0x015),
                          MessageKind::Error),
                     std::move(cause));
}

Message NoBackupMessage() {
    return Make(kNoBackup, ErrorTitle(0x010), MessageKind::Error);
}

Message RestoreFailedMessage(FailureCause cause) {
    return WithCause(Make(kRestoreFailed, ErrorTitle(0x011), MessageKind::Error), std::move(cause));
}

Message RestoredMessage() {
    return Make(kRestored, kReadyTitle, MessageKind::Information);
}

Message BadArgumentMessage(const std::vector<std::string>& arguments) {
    std::string text;
    if (arguments.size() == 1) {
        text = std::string(kWarning) + std::string(kSetOpen) + ShownArgument(arguments.front()) +
               std::string(kNotASet);
    } else {
        std::string given;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            given += (i > 0 ? " " : "") + arguments[i];
        }
        text = std::string(kSeveralArguments) + std::to_string(arguments.size()) +
               std::string(kSeveralOpen) + ShownArgument(given) + std::string(kSeveralClose);
    }
    return Make(text + std::string(kSetExpected), ErrorTitle(0x017), MessageKind::Error);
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
