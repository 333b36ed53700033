#include "window/FailureReasons.h"

#include <string>

#include "text/Windows1251.h"

namespace window {

using switcher::FailureKind;

std::string_view ReasonText(FailureKind kind) {
    switch (kind) {
        case FailureKind::Other:
            return text::Windows1251<"системная ошибка">;
        case FailureKind::ReadOnly:
            return text::Windows1251<"файл только для чтения">;
        case FailureKind::AccessDenied:
            return text::Windows1251<"доступ запрещён">;
        case FailureKind::InUse:
            return text::Windows1251<"файл занят другой программой">;
        case FailureKind::ReadOnlyDisk:
            return text::Windows1251<"диск только для чтения">;
        case FailureKind::NoSpace:
            return text::Windows1251<"на диске не хватает места">;
        case FailureKind::TooLarge:
            return text::Windows1251<"файл слишком велик">;
        case FailureKind::NotFound:
            return text::Windows1251<"файл или папка не найдены">;
        case FailureKind::NotAFolder:
            return text::Windows1251<"часть пути не является папкой">;
        case FailureKind::IsAFolder:
            return text::Windows1251<"это папка, а не файл">;
        case FailureKind::NotARegularFile:
            return text::Windows1251<"это не обычный файл">;
        case FailureKind::NameTooLong:
            return text::Windows1251<"слишком длинный путь к файлу">;
        case FailureKind::DeviceError:
            return text::Windows1251<"ошибка чтения или записи диска">;
        case FailureKind::OutOfMemory:
            return text::Windows1251<"не хватает памяти">;
        case FailureKind::TooManyOpenFiles:
            return text::Windows1251<"открыто слишком много файлов">;
        case FailureKind::NotTextUtf16:
            return text::Windows1251<"не текстовый файл настроек (UTF-16)">;
        case FailureKind::NotTextNulBytes:
            return text::Windows1251<"не текстовый файл настроек (в нём нулевые байты)">;
        case FailureKind::TooLargeForSettings:
            return text::Windows1251<"слишком большой для файла настроек">;
        case FailureKind::UnwritableKey:
            return text::Windows1251<"ключ набора нарушил бы строки файла">;
        case FailureKind::WrongReadBack:
            return text::Windows1251<"проверочный ключ [IO] TEST прочитан не таким, каким записан">;
    }
    return ReasonText(FailureKind::Other);
}

std::string FailureDetails(const switcher::FailureCause& cause) {
    std::string details;
    if (!cause.command.empty()) {
        details = text::Utf8FromWindows1251(text::Windows1251<"Команда запуска: ">) +
                  cause.command + "\n";
    }
    if (cause.signal != 0) {
        details += text::Utf8FromWindows1251(text::Windows1251<"Она завершена сигналом ">) +
                   std::to_string(cause.signal) +
                   (cause.signalName.empty() ? "" : " (" + cause.signalName + ")") + ".";
    } else if (cause.exitStatus != 0) {
        details += text::Utf8FromWindows1251(text::Windows1251<"Она завершилась с кодом ">) +
                   std::to_string(cause.exitStatus) + ".";
    } else {
        if (!cause.file.empty()) {
            details += cause.file + ": ";
        }
        details += text::Utf8FromWindows1251(ReasonText(cause.kind));
        if (!cause.systemError.empty()) {
            details += " (" + cause.systemError + ")";
        }
    }
    if (!cause.output.empty()) {
        details += "\n" +
                   text::Utf8FromWindows1251(text::Windows1251<"Последние строки её вывода:">) +
                   "\n" + cause.output;
    }
    return details;
}

}  // namespace window
