#include "window/FailureReasons.h"

#include "window/Windows1251.h"

namespace window {

using switcher::FailureKind;

std::string_view ReasonText(FailureKind kind) {
    switch (kind) {
        // 'системная ошибка' (16 bytes)
        case FailureKind::Other:
            return "\xF1\xE8\xF1\xF2\xE5\xEC\xED\xE0\xFF \xEE\xF8\xE8\xE1\xEA\xE0";
        // 'файл только для чтения' (22 bytes)
        case FailureKind::ReadOnly:
            return "\xF4\xE0\xE9\xEB \xF2\xEE\xEB\xFC\xEA\xEE \xE4\xEB\xFF "
                   "\xF7\xF2\xE5\xED\xE8\xFF";
        // 'доступ запрещён' (15 bytes)
        case FailureKind::AccessDenied:
            return "\xE4\xEE\xF1\xF2\xF3\xEF \xE7\xE0\xEF\xF0\xE5\xF9\xB8\xED";
        // 'файл занят другой программой' (28 bytes)
        case FailureKind::InUse:
            return "\xF4\xE0\xE9\xEB \xE7\xE0\xED\xFF\xF2 \xE4\xF0\xF3\xE3\xEE\xE9 "
                   "\xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xEE\xE9";
        // 'диск только для чтения' (22 bytes)
        case FailureKind::ReadOnlyDisk:
            return "\xE4\xE8\xF1\xEA \xF2\xEE\xEB\xFC\xEA\xEE \xE4\xEB\xFF "
                   "\xF7\xF2\xE5\xED\xE8\xFF";
        // 'на диске не хватает места' (25 bytes)
        case FailureKind::NoSpace:
            return "\xED\xE0 \xE4\xE8\xF1\xEA\xE5 \xED\xE5 \xF5\xE2\xE0\xF2\xE0\xE5\xF2 "
                   "\xEC\xE5\xF1\xF2\xE0";
        // 'файл слишком велик' (18 bytes)
        case FailureKind::TooLarge:
            return "\xF4\xE0\xE9\xEB \xF1\xEB\xE8\xF8\xEA\xEE\xEC \xE2\xE5\xEB\xE8\xEA";
        // 'файл или папка не найдены' (25 bytes)
        case FailureKind::NotFound:
            return "\xF4\xE0\xE9\xEB \xE8\xEB\xE8 \xEF\xE0\xEF\xEA\xE0 \xED\xE5 "
                   "\xED\xE0\xE9\xE4\xE5\xED\xFB";
        // 'часть пути не является папкой' (29 bytes)
        case FailureKind::NotAFolder:
            return "\xF7\xE0\xF1\xF2\xFC \xEF\xF3\xF2\xE8 \xED\xE5 "
                   "\xFF\xE2\xEB\xFF\xE5\xF2\xF1\xFF \xEF\xE0\xEF\xEA\xEE\xE9";
        // 'это папка, а не файл' (20 bytes)
        case FailureKind::IsAFolder:
            return "\xFD\xF2\xEE \xEF\xE0\xEF\xEA\xE0, \xE0 \xED\xE5 \xF4\xE0\xE9\xEB";
        // 'это не обычный файл' (19 bytes)
        case FailureKind::NotARegularFile:
            return "\xFD\xF2\xEE \xED\xE5 \xEE\xE1\xFB\xF7\xED\xFB\xE9 \xF4\xE0\xE9\xEB";
        // 'слишком длинный путь к файлу' (28 bytes)
        case FailureKind::NameTooLong:
            return "\xF1\xEB\xE8\xF8\xEA\xEE\xEC \xE4\xEB\xE8\xED\xED\xFB\xE9 \xEF\xF3\xF2\xFC "
                   "\xEA \xF4\xE0\xE9\xEB\xF3";
        // 'ошибка чтения или записи диска' (30 bytes)
        case FailureKind::DeviceError:
            return "\xEE\xF8\xE8\xE1\xEA\xE0 \xF7\xF2\xE5\xED\xE8\xFF \xE8\xEB\xE8 "
                   "\xE7\xE0\xEF\xE8\xF1\xE8 \xE4\xE8\xF1\xEA\xE0";
        // 'не хватает памяти' (17 bytes)
        case FailureKind::OutOfMemory:
            return "\xED\xE5 \xF5\xE2\xE0\xF2\xE0\xE5\xF2 \xEF\xE0\xEC\xFF\xF2\xE8";
        // 'открыто слишком много файлов' (28 bytes)
        case FailureKind::TooManyOpenFiles:
            return "\xEE\xF2\xEA\xF0\xFB\xF2\xEE \xF1\xEB\xE8\xF8\xEA\xEE\xEC \xEC\xED\xEE\xE3\xEE "
                   "\xF4\xE0\xE9\xEB\xEE\xE2";
        // 'не текстовый файл настроек (UTF-16)' (35 bytes)
        case FailureKind::NotTextUtf16:
            return "\xED\xE5 \xF2\xE5\xEA\xF1\xF2\xEE\xE2\xFB\xE9 \xF4\xE0\xE9\xEB "
                   "\xED\xE0\xF1\xF2\xF0\xEE\xE5\xEA (UTF-16)";
        // 'не текстовый файл настроек (в нём нулевые байты)' (48 bytes)
        case FailureKind::NotTextNulBytes:
            return "\xED\xE5 \xF2\xE5\xEA\xF1\xF2\xEE\xE2\xFB\xE9 \xF4\xE0\xE9\xEB "
                   "\xED\xE0\xF1\xF2\xF0\xEE\xE5\xEA (\xE2 \xED\xB8\xEC "
                   "\xED\xF3\xEB\xE5\xE2\xFB\xE5 \xE1\xE0\xE9\xF2\xFB)";
        // 'слишком большой для файла настроек' (34 bytes)
        case FailureKind::TooLargeForSettings:
            return "\xF1\xEB\xE8\xF8\xEA\xEE\xEC \xE1\xEE\xEB\xFC\xF8\xEE\xE9 \xE4\xEB\xFF "
                   "\xF4\xE0\xE9\xEB\xE0 \xED\xE0\xF1\xF2\xF0\xEE\xE5\xEA";
        // 'ключ набора нарушил бы строки файла' (35 bytes)
        case FailureKind::UnwritableKey:
            return "\xEA\xEB\xFE\xF7 \xED\xE0\xE1\xEE\xF0\xE0 \xED\xE0\xF0\xF3\xF8\xE8\xEB "
                   "\xE1\xFB \xF1\xF2\xF0\xEE\xEA\xE8 \xF4\xE0\xE9\xEB\xE0";
        // 'проверочный ключ [IO] TEST прочитан не таким, каким записан' (59 bytes)
        case FailureKind::WrongReadBack:
            return "\xEF\xF0\xEE\xE2\xE5\xF0\xEE\xF7\xED\xFB\xE9 \xEA\xEB\xFE\xF7 [IO] TEST "
                   "\xEF\xF0\xEE\xF7\xE8\xF2\xE0\xED \xED\xE5 \xF2\xE0\xEA\xE8\xEC, "
                   "\xEA\xE0\xEA\xE8\xEC \xE7\xE0\xEF\xE8\xF1\xE0\xED";
    }
    return ReasonText(FailureKind::Other);
}

std::string FailureDetails(const switcher::FailureCause& cause) {
    std::string details = Utf8FromWindows1251(ReasonText(cause.kind));
    if (!cause.file.empty()) {
        details.insert(0, cause.file + ": ");
    }
    if (!cause.systemError.empty()) {
        details += " (" + cause.systemError + ")";
    }
    return details;
}

}  // namespace window
