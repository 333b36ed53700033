// Paths are UTF-8 inside the program and UTF-16 at every Win32 call: a folder or file
// name outside the ANSI code page must be as reachable as any other.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/Existence.h"
#include "platform/FileExchange.h"
#include "platform/FileIo.h"
#include "platform/FileTestSupport.h"
#include "platform/FsPath.h"
#include "platform/ProfileFile.h"
#include "platform/win32/Utf16.h"
#include "profile/ProfileDocument.h"

namespace fs = std::filesystem;

namespace {

// "Пилот" (pilot) and "настройки" (settings), and a name with Greek, CJK and a
// character beyond the Basic Multilingual Plane (a surrogate pair in UTF-16).
const std::string kPilot = "\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82";
const std::string kSettings =
    "\xD0\xBD\xD0\xB0\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xB9\xD0\xBA\xD0\xB8.cfg";
const std::string kWide = "\xCE\xB1\xE9\xA3\x9B\xF0\x9F\x9B\xA9.cfg";

}  // namespace

TEST(UnicodePaths, EveryFileOperationReachesANameOutsideTheAnsiCodePage) {
    TempDir dir;
    const std::string folder = dir / kPilot;
    fs::create_directory(platform::FsPath(folder));
    const std::string settings = folder + "\\" + kSettings;
    const std::string other = folder + "\\" + kWide;

    ASSERT_TRUE(platform::ReplaceFileSafely(settings, "[IO]\r\nTEST=Done\r\n"));
    EXPECT_TRUE(platform::Exists(settings));
    EXPECT_TRUE(platform::Exists(folder));
    std::string contents;
    ASSERT_TRUE(platform::ReadWholeFile(settings, contents));
    EXPECT_EQ(contents, "[IO]\r\nTEST=Done\r\n");
    ASSERT_TRUE(platform::WriteProfileString(settings, "IO", "TEST", "true"));
    profile::ProfileDocument probed;
    ASSERT_TRUE(platform::LoadProfile(settings, probed));
    EXPECT_EQ(probed.ReadString("IO", "TEST", "-"), "true");

    ASSERT_TRUE(platform::CopyToBackup(settings, other));
    ASSERT_TRUE(platform::ReplaceFileSafely(settings, "swapped"));
    ASSERT_TRUE(platform::ExchangeFiles(settings, other));

    EXPECT_EQ(FilesIn(platform::FsPath(folder)),
              (std::map<std::string, std::string>{{kSettings, "[IO]\r\nTEST=true\r\n"},
                                                  {kWide, "swapped"}}));
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{kPilot});
}

TEST(Utf16, ConvertsBothWaysAndMarksWhatIsNotText) {
    struct Case {
        const char* what;
        std::string utf8;
        std::wstring wide;
    };
    const Case cases[] = {
        {"empty", "", L""},
        {"ASCII", "C:\\FS9\\fs9.cfg", L"C:\\FS9\\fs9.cfg"},
        {"Cyrillic", kPilot, L"\x041F\x0438\x043B\x043E\x0442"},
        {"beyond the BMP", "\xF0\x9F\x9B\xA9", L"\xD83D\xDEE9"},
        {"NUL inside", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::Utf8ToWide(c.utf8), c.wide);
        EXPECT_EQ(platform::WideToUtf8(c.wide), c.utf8);
    }
    // Bytes that are no UTF-8 and a lone surrogate become U+FFFD.
    EXPECT_EQ(platform::Utf8ToWide("a\xFF"
                                   "b"),
              L"a\xFFFD"
              L"b");
    EXPECT_EQ(platform::WideToUtf8(std::wstring(L"a\xD800"
                                                L"b")),
              "a\xEF\xBF\xBD"
              "b");
}
