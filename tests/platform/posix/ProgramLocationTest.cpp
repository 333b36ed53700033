#include "platform/ProgramLocation.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kReportVariable = "REDAZO_TEST_REPORT_PROGRAM_FILE_PATH";

// A copy of this test program started with kReportVariable set writes what
// ProgramFilePath() says into the file the variable names, and ends at once.
[[maybe_unused]] const bool reportOnly = [] {
    if (const char* report = std::getenv(kReportVariable)) {
        std::ofstream(report, std::ios::binary) << platform::ProgramFilePath();
        std::_Exit(0);
    }
    return false;
}();

}  // namespace

TEST(ProgramFilePath, IsTheRealPathHoweverLongAndHoweverStarted) {
    TempDir dir;
    // Far beyond the 260 characters of a Windows path, with a space and Cyrillic bytes.
    const fs::path folder = dir.path() / std::string(100, 'a') / std::string(100, 'b') /
                            std::string(100, 'c') / "\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82 FS9";
    fs::create_directories(folder);
    const fs::path copy = folder / "redazo";
    fs::copy_file(fs::read_symlink("/proc/self/exe"), copy);
    const std::string link = dir / "link-to-redazo";
    fs::create_symlink(copy, link);
    const std::string report = dir / "report.txt";

    std::string variable = std::string(kReportVariable) + "=" + report;
    char* argv[] = {const_cast<char*>(link.c_str()), nullptr};
    char* envp[] = {variable.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, link.c_str(), nullptr, nullptr, argv, envp), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const std::string expected = fs::canonical(copy).string();
    EXPECT_GT(expected.size(), 300u);
    EXPECT_EQ(ReadBytes(report), expected);
}

TEST(StartedPath, IsTheAbsolutePathTheProgramWasStartedBy) {
    struct Case {
        std::string argv0;
        std::string currentFolder;
        std::string expected;
    };
    const Case cases[] = {
        {"redazo", "/home/pilot", ""},  // found on PATH: tells nothing
        {"", "/home/pilot", ""},
        {"./redazo", "/home/pilot/My Games/FS9/Redazo", "/home/pilot/My Games/FS9/Redazo/redazo"},
        {"Redazo/redazo", "/pfx/drive_c/FS9/", "/pfx/drive_c/FS9/Redazo/redazo"},
        {"../Redazo//redazo", "/pfx/drive_c/FS9/Other", "/pfx/drive_c/FS9/Redazo/redazo"},
        {"/pfx/drive_c/FS9/./Redazo/redazo", "/elsewhere", "/pfx/drive_c/FS9/Redazo/redazo"},
        {"./redazo", "", ""},  // no current folder known
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argv0 + " in " + c.currentFolder);
        EXPECT_EQ(platform::StartedPath(c.argv0, c.currentFolder), c.expected);
    }
}

// The path the program was started by comes first, but only when it leads to
// the program file itself.
TEST(ProgramPaths, ThePathStartedByThenTheRealPath) {
    TempDir dir;
    const std::string real = fs::canonical("/proc/self/exe").string();
    const std::string link = dir / "linked folder";
    fs::create_directory_symlink(fs::path(real).parent_path(), link);
    const std::string started = link + "/" + fs::path(real).filename().string();
    WriteBytes(dir / "impostor", "ELF");

    using Paths = std::vector<std::string>;
    EXPECT_EQ(platform::ProgramPaths(started), (Paths{started, real}));
    EXPECT_EQ(platform::ProgramPaths(real), (Paths{real}));
    EXPECT_EQ(platform::ProgramPaths("test-platform"), (Paths{real}));
    EXPECT_EQ(platform::ProgramPaths(dir / "impostor"), (Paths{real}));
    EXPECT_EQ(platform::ProgramPaths(dir / "missing/test-platform"), (Paths{real}));
}
