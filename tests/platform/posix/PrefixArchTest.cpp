/*
 * Checks that platform::ReadPrefixArch takes the prefix's kind from an "#arch=" line in
 * system.reg. The line counts only when it stands whole and unpadded before the first key and
 * within the head of the file that is read. Anything else, a missing file or a FIFO gives Unknown.
 * Each case gets its own prefix folder, so a case without system.reg really has none.
 */
#include "platform/posix/PrefixArch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "TempDir.h"

using platform::PrefixArch;

// The prefix's kind from the head of its system.reg, on small made-up files.
TEST(PrefixArch, IsTheArchLineBeforeTheFirstKey) {
    TempDir dir;
    // head is the start of system.reg up to its blank line, and key is a first key section. Text
    // placed after key therefore lies past the first key.
    const std::string head = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n";
    const std::string key = "[Software\\\\Wine] 1700000000\n\"Version\"=\"win10\"\n";
    struct Case {
        const char* what;
        std::optional<std::string> systemReg;  // none: no file
        PrefixArch arch;
    };
    // CRLF ends are accepted, and the line may end the file without a line end. Surrounding
    // spaces, win16 or a cut value do not count. The last case puts the line after 20000 bytes,
    // beyond the head that is read.
    const Case cases[] = {
        {"win32, as wineboot writes it", head + "#arch=win32\n\n" + key, PrefixArch::Win32},
        {"win64", head + "#arch=win64\n\n" + key, PrefixArch::Win64},
        {"with CRLF line ends", "WINE REGISTRY Version 2\r\n#arch=win32\r\n", PrefixArch::Win32},
        {"the last line, without a line end", head + "#arch=win64", PrefixArch::Win64},
        {"no such line", head + key, PrefixArch::Unknown},
        {"the line only after the first key", head + key + "#arch=win32\n", PrefixArch::Unknown},
        {"another value", head + "#arch=win16\n", PrefixArch::Unknown},
        {"the line with spaces around", head + " #arch=win32 \n", PrefixArch::Unknown},
        {"the line cut", head + "#arch=win", PrefixArch::Unknown},
        {"empty", "", PrefixArch::Unknown},
        {"no system.reg", std::nullopt, PrefixArch::Unknown},
        {"the line beyond the head read", std::string(20000, ';') + "\n#arch=win32\n",
         PrefixArch::Unknown},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string prefix = dir / ("prefix " + std::to_string(++n));
        std::filesystem::create_directories(prefix);
        if (c.systemReg) {
            WriteBytes(prefix + "/system.reg", *c.systemReg);
        }
        EXPECT_EQ(platform::ReadPrefixArch(prefix), c.arch);
    }
    // A FIFO in its place is not waited on.
    const std::string fifo = dir / "fifo prefix";
    std::filesystem::create_directories(fifo);
    // mkfifo must succeed, or the check below would only test a missing file.
    ASSERT_EQ(mkfifo((fifo + "/system.reg").c_str(), 0600), 0);
    EXPECT_EQ(platform::ReadPrefixArch(fifo), PrefixArch::Unknown);

    EXPECT_EQ(platform::PrefixArchName(PrefixArch::Win32), "win32");
    EXPECT_EQ(platform::PrefixArchName(PrefixArch::Win64), "win64");
    EXPECT_EQ(platform::PrefixArchName(PrefixArch::Unknown), "unknown");
}
