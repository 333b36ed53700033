#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/FileExchange.h"
#include "platform/FileIo.h"
#include "platform/FileTestSupport.h"
#include "platform/TestHook.h"
#include "platform/win32/Utf16.h"
#include "win32/KillRequest.h"

namespace {

constexpr const wchar_t* kStopVariable = L"REDAZO_TEST_KILL_AT";
constexpr UINT kStopped = 42;

// A copy of this test program started with kStopVariable set to
// "<operation>|<point>|<folder>" works on "fs9.cfg" in that folder and is killed at that
// test hook point: "exchange" exchanges it with "fs9.backup", "replace" replaces it.
[[maybe_unused]] const bool killedOnly = [] {
    wchar_t value[4096];
    const DWORD length = GetEnvironmentVariableW(kStopVariable, value, 4096);
    if (length == 0 || length >= 4096) {
        return false;
    }
    const std::string task = platform::WideToUtf8(value);
    const size_t first = task.find('|');
    const size_t second = task.find('|', first + 1);
    const std::string operation = task.substr(0, first);
    static std::string point;
    point = task.substr(first + 1, second - first - 1);
    const std::string folder = task.substr(second + 1);
    platform::SetTestHook([](const char* at, const std::string&) {
        if (point == at) {
            AskToBeKilled(kStopped);
        }
        return 0;
    });
    if (operation == "exchange") {
        (void)platform::ExchangeFiles(folder + "\\fs9.cfg", folder + "\\fs9.backup");
    } else {
        (void)platform::ReplaceFileSafely(folder + "\\fs9.cfg", "new");
    }
    ExitProcess(0);
}();

// Runs this program again with kStopVariable set to `task`; its exit code.
DWORD RunKilled(const std::string& task) {
    wchar_t program[32768];
    GetModuleFileNameW(nullptr, program, 32768);
    const KillRequest killRequest;
    if (!killRequest) {
        return ~DWORD{0};
    }
    SetEnvironmentVariableW(kStopVariable, platform::Utf8ToWide(task).c_str());
    SetEnvironmentVariableW(platform::Utf8ToWide(kKillRequestVariable).c_str(),
                            platform::Utf8ToWide(killRequest.Name()).c_str());
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0,
                                        nullptr, nullptr, &startup, &process);
    SetEnvironmentVariableW(kStopVariable, nullptr);
    SetEnvironmentVariableW(platform::Utf8ToWide(kKillRequestVariable).c_str(), nullptr);
    if (!started) {
        return ~DWORD{0};
    }
    killRequest.WaitForEnd(process.hProcess, INFINITE, kStopped);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

}  // namespace

// Windows has no exchange in one step: killed at each of its steps, it has lost
// neither file, and the settings file is still there.
TEST(FileExchange, AKilledExchangeLosesNeitherFile) {
    for (const char* stopAt :
         {"exchange.copy-written", "replace.tempfile-created", "replace.before-rename",
          "replace.after-rename", "exchange.before-rename"}) {
        SCOPED_TRACE(stopAt);
        TempDir dir;
        WriteBytes(dir / "fs9.cfg", "settings");
        WriteBytes(dir / "fs9.backup", "backup");

        EXPECT_EQ(
            RunKilled("exchange|" + std::string(stopAt) + "|" + platform::Utf8Path(dir.path())),
            kStopped)
            << "the step was never reached";

        bool settingsKept = false, backupKept = false;
        for (const auto& [name, bytes] : FilesIn(dir.path())) {
            settingsKept = settingsKept || bytes == "settings";
            backupKept = backupKept || bytes == "backup";
        }
        EXPECT_TRUE(settingsKept);
        EXPECT_TRUE(backupKept);
        EXPECT_TRUE(FilesIn(dir.path()).count("fs9.cfg"));
    }
}

// A writer killed before its rename leaves its temporary file behind, no longer held by
// anyone: the next replacement of the file removes it.
TEST(TemporaryFiles, TheNextReplacementRemovesWhatAKilledWriterLeft) {
    for (const char* killAt : {"replace.tempfile-created", "replace.block-written",
                               "replace.after-fsync", "replace.before-rename"}) {
        SCOPED_TRACE(killAt);
        TempDir dir;
        WriteBytes(dir / "fs9.cfg", "old");

        ASSERT_EQ(
            RunKilled("replace|" + std::string(killAt) + "|" + platform::Utf8Path(dir.path())),
            kStopped);
        EXPECT_EQ(ReadBytes(dir / "fs9.cfg"), "old");
        EXPECT_EQ(Entries(dir.path()).size(), 2u) << "the killed writer's temporary file";

        ASSERT_TRUE(platform::ReplaceFileSafely(dir / "fs9.cfg", "newer"));
        EXPECT_EQ(ReadBytes(dir / "fs9.cfg"), "newer");
        EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"fs9.cfg"});
    }
}
