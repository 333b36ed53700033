#include "platform/ProgramLocation.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/FsPath.h"
#include "platform/win32/Utf16.h"

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kReportVariable = L"REDAZO_TEST_REPORT_PROGRAM_FILE_PATH";

// A copy of this test program started with kReportVariable set writes what
// ProgramFilePath() says into the file the variable names, and ends at once.
[[maybe_unused]] const bool reportOnly = [] {
    wchar_t report[4096];
    const DWORD length = GetEnvironmentVariableW(kReportVariable, report, 4096);
    if (length > 0 && length < 4096) {
        WriteBytes(platform::WideToUtf8(report), platform::ProgramFilePath());
        std::_Exit(0);
    }
    return false;
}();

// Runs `program` with kReportVariable naming `report`; its exit code, or minus the
// system's error when it could not be started.
long RunReporting(const std::string& program, const std::string& report) {
    SetEnvironmentVariableW(kReportVariable, platform::Utf8ToWide(report).c_str());
    const std::wstring file = platform::Utf8ToWide(program);
    std::wstring commandLine = L"\"" + file + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(file.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                                        0, nullptr, nullptr, &startup, &process);
    SetEnvironmentVariableW(kReportVariable, nullptr);
    if (!started) {
        return -static_cast<long>(GetLastError());
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<long>(code);
}

}  // namespace

// Windows starts no program from a path of more than 259 characters, so the lengths
// around each size the path's buffer passes through on its way there, with Cyrillic
// letters and a space: twice as many bytes in UTF-8, none in an ANSI code page.
TEST(ProgramFilePath, IsThePathOfTheProgramFileHoweverLong) {
    TempDir dir;
    const std::string tail = "\\\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82 FS9\\redazo-cli.exe";
    const std::string base = platform::Utf8Path(dir.path()) + "\\";
    const size_t fixed = platform::Utf8ToWide(base + tail).size();
    for (const size_t length : {128u, 256u, 259u}) {
        SCOPED_TRACE(length);
        ASSERT_GT(length, fixed);
        const std::string copy = base + std::string(length - fixed, 'a') + tail;
        ASSERT_EQ(platform::Utf8ToWide(copy).size(), length);
        fs::create_directories(platform::FsPath(copy).parent_path());
        // A copy of this program file: a second name of it (a hard link) could not be
        // removed with the folder while this program runs.
        fs::copy_file(platform::FsPath(platform::ProgramFilePath()), platform::FsPath(copy));
        const std::string report = dir / ("report-" + std::to_string(length));

        ASSERT_EQ(RunReporting(copy, report), 0);

        EXPECT_EQ(ReadBytes(report), copy);
    }
}

TEST(ProgramFilePath, NamesThisProgramWithItsDrive) {
    const std::string path = platform::ProgramFilePath();
    ASSERT_GT(path.size(), 3u);
    EXPECT_EQ(path.substr(1, 2), ":\\") << path;
    EXPECT_TRUE(path.ends_with("\\test-platform.exe")) << path;
    EXPECT_TRUE(fs::is_regular_file(platform::FsPath(path))) << path;
}

TEST(StartedPath, IsTheAbsolutePathTheProgramWasStartedBy) {
    struct Case {
        std::string argv0;
        std::string currentFolder;
        std::string expected;
    };
    const Case cases[] = {
        {"redazo-cli.exe", "C:\\Users\\Pilot", ""},  // found on PATH: tells nothing
        {"", "C:\\Users\\Pilot", ""},
        {".\\redazo-cli.exe", "C:\\FS9\\Redazo", "C:\\FS9\\Redazo\\redazo-cli.exe"},
        {"Redazo/redazo-cli.exe", "C:\\FS9\\", "C:\\FS9\\Redazo\\redazo-cli.exe"},
        {"..\\Redazo\\\\redazo-cli.exe", "C:\\FS9\\Other", "C:\\FS9\\Redazo\\redazo-cli.exe"},
        {"D:\\FS9\\.\\Redazo\\x.exe", "C:\\elsewhere", "D:\\FS9\\Redazo\\x.exe"},
        {"\\FS9\\Redazo\\x.exe", "E:\\Games", "E:\\FS9\\Redazo\\x.exe"},  // the folder's drive
        {"D:Redazo\\x.exe", "C:\\FS9", ""},  // another drive's current folder: unknown
        {"\\\\server\\share\\FS9\\x.exe", "C:\\", "\\\\server\\share\\FS9\\x.exe"},
        {".\\redazo-cli.exe", "", ""},  // no current folder known
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argv0 + " in " + c.currentFolder);
        EXPECT_EQ(platform::StartedPath(c.argv0, c.currentFolder), c.expected);
    }
}

// No Wine prefix is looked for on Windows: the path started by plays no part.
TEST(ProgramPaths, AreTheProgramFileAlone) {
    const std::vector<std::string> real{platform::ProgramFilePath()};
    for (const std::string& argv0 : {std::string(), std::string("test-platform.exe"),
                                     std::string("C:\\elsewhere\\test-platform.exe"), real[0]}) {
        EXPECT_EQ(platform::ProgramPaths(argv0), real) << argv0;
    }
}
