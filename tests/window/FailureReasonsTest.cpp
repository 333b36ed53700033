#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "text/Windows1251.h"
#include "window/FailureReasons.h"

using switcher::FailureCause;
using switcher::FailureKind;

// The details of a failure box: the file, the reason in Russian, the system's error as
// each system names it, in UTF-8 whatever the path holds.
TEST(FailureDetails, TellTheFileTheReasonAndTheSystemsError) {
    struct Case {
        FailureCause cause;
        std::string details;
    };
    const Case cases[] = {
        {{"/home/pilot/.wine/drive_c/users/pilot/AppData/Roaming/Microsoft/FS9/fs9.cfg",
          FailureKind::ReadOnly, "EACCES"},
         "/home/pilot/.wine/drive_c/users/pilot/AppData/Roaming/Microsoft/FS9/fs9.cfg: файл "
         "только для чтения (EACCES)"},
        {{"C:\\users\\pilot\\AppData\\Roaming\\Microsoft\\FS9\\fs9.cfg", FailureKind::ReadOnly,
          "ERROR_ACCESS_DENIED, 5"},
         "C:\\users\\pilot\\AppData\\Roaming\\Microsoft\\FS9\\fs9.cfg: файл только для чтения "
         "(ERROR_ACCESS_DENIED, 5)"},
        {{"C:\\FS9\\Redazo\\2.cfg", FailureKind::InUse, "ERROR_SHARING_VIOLATION, 32"},
         "C:\\FS9\\Redazo\\2.cfg: файл занят другой программой (ERROR_SHARING_VIOLATION, 32)"},
        // A path of letters Windows-1251 has not: kept as it is.
        {{"C:\\users\\Hélène\\飛行\\fs9.cfg", FailureKind::NoSpace, "ERROR_DISK_FULL, 112"},
         "C:\\users\\Hélène\\飛行\\fs9.cfg: на диске не хватает места (ERROR_DISK_FULL, 112)"},
        // No system error behind the reason: no brackets.
        {{"/fs9/Redazo/3.cfg", FailureKind::NotTextUtf16, ""},
         "/fs9/Redazo/3.cfg: не текстовый файл настроек (UTF-16)"},
        {{"/fs9/fs9.cfg", FailureKind::WrongReadBack, ""},
         "/fs9/fs9.cfg: проверочный ключ [IO] TEST прочитан не таким, каким записан"},
        // A system error of no kind of ours still names itself for looking up.
        {{"/fs9/fs9.cfg", FailureKind::Other, "EXDEV"}, "/fs9/fs9.cfg: системная ошибка (EXDEV)"},
        {{"", FailureKind::OutOfMemory, "ENOMEM"}, "не хватает памяти (ENOMEM)"},
        // A command that failed comes first, on a line of its own.
        {{"/opt/wine/bin/wine", FailureKind::NotFound, "ENOENT",
          "/opt/wine/bin/wine /Полёты/FS9/fs9.exe"},
         "Команда запуска: /opt/wine/bin/wine /Полёты/FS9/fs9.exe\n"
         "/opt/wine/bin/wine: файл или папка не найдены (ENOENT)"},
        // A command that ran and ended with a failure: how it ended, then its last lines.
        {{"", FailureKind::Other, "", "/usr/bin/wine /fs9/fs9.exe", 1, 0, "",
          "it looks like wine32 is missing, you should install it.\nApplication could not be "
          "started"},
         "Команда запуска: /usr/bin/wine /fs9/fs9.exe\nОна завершилась с кодом 1.\n"
         "Последние строки её вывода:\nit looks like wine32 is missing, you should install "
         "it.\nApplication could not be started"},
        {{"", FailureKind::Other, "", "/usr/bin/wine /fs9/fs9.exe", 0, 9, "SIGKILL", ""},
         "Команда запуска: /usr/bin/wine /fs9/fs9.exe\nОна завершена сигналом 9 (SIGKILL)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.details);
        EXPECT_EQ(window::FailureDetails(c.cause), c.details);
    }
}

// Every kind has a reason of its own, in Russian: none falls back on another's text or
// comes out empty or Latin.
TEST(FailureDetails, EveryKindHasItsOwnRussianReason) {
    std::set<std::string_view> seen;
    for (int k = 0; k <= static_cast<int>(FailureKind::WrongReadBack); ++k) {
        const std::string_view reason = window::ReasonText(static_cast<FailureKind>(k));
        SCOPED_TRACE(k);
        EXPECT_TRUE(seen.insert(reason).second) << text::Utf8FromWindows1251(reason);
        ASSERT_FALSE(reason.empty());
        EXPECT_GE(static_cast<unsigned char>(reason[0]), 0xE0u)  // a small Cyrillic letter
            << text::Utf8FromWindows1251(reason);
    }
}
