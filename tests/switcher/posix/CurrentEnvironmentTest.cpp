#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "switcher/Folders.h"
#include "switcher/Switcher.h"
#include "switcher/posix/UserReg.h"

// The window's environment when its program file is a symbolic link in a simulator's
// folder to a program installed elsewhere (as the Debian package's set-up lays it out).

namespace fs = std::filesystem;

namespace {

constexpr const char* kReportVariable = "REDAZO_TEST_REPORT_ENVIRONMENT";

// This test program started with kReportVariable set writes the program folder and the
// prefix that CurrentEnvironment finds into the file the variable names, and ends.
[[maybe_unused]] const bool reportOnly = [] {
    if (const char* report = std::getenv(kReportVariable)) {
        std::ifstream arguments("/proc/self/cmdline", std::ios::binary);
        std::string argv0;
        std::getline(arguments, argv0, '\0');
        const switcher::Environment environment = switcher::CurrentEnvironment({argv0});
        switcher::Folders folders;
        switcher::DeriveProgramFolders(environment.programFile, folders);
        std::ofstream(report, std::ios::binary) << folders.ProgramDir << '\n'
                                                << environment.prefix << '\n';
        std::_Exit(0);
    }
    return false;
}();

}  // namespace

TEST(CurrentEnvironment, AProgramLinkedIntoASimulatorFolderWorksInThatFolder) {
    TempDir dir;
    const std::string real = fs::canonical("/proc/self/exe").string();
    const std::string prefix = dir / "pfx";
    const std::string programDir = prefix + "/drive_c/FS9/Redazo";
    fs::create_directories(programDir);
    WriteUserReg(prefix, "\"C:\\\\users\\\\pilot\\\\AppData\\\\Roaming\"");
    fs::create_symlink(real, programDir + "/redazo");
    const std::string home = dir / "home";
    const std::string report = dir / "report.txt";
    const std::string realDir = fs::path(real).parent_path().string();

    struct Case {
        const char* what;
        std::string argv0;
        std::string workingFolder;
        std::string expected;  // program folder, prefix
    };
    const Case cases[] = {
        {"by the link's path", programDir + "/redazo", "/", programDir + "\n" + prefix + "\n"},
        {"by a relative path", "Redazo/redazo", prefix + "/drive_c/FS9",
         programDir + "\n" + prefix + "\n"},
        // Found on PATH the name tells nothing: the real location counts.
        {"by its name", "redazo", "/", realDir + "\n" + home + "/.wine\n"},
        // A first argument that names another file is not taken.
        {"by another file's path", prefix + "/user.reg", "/", realDir + "\n" + home + "/.wine\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(report);
        std::string variable = std::string(kReportVariable) + "=" + report;
        std::string homeVariable = "HOME=" + home;
        char* argv[] = {const_cast<char*>(c.argv0.c_str()), nullptr};
        char* envp[] = {variable.data(), homeVariable.data(), nullptr};
        posix_spawn_file_actions_t actions;
        ASSERT_EQ(posix_spawn_file_actions_init(&actions), 0);
        ASSERT_EQ(posix_spawn_file_actions_addchdir_np(&actions, c.workingFolder.c_str()), 0);
        const std::string link = programDir + "/redazo";
        pid_t child = 0;
        const int spawned = posix_spawn(&child, link.c_str(), &actions, nullptr, argv, envp);
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_EQ(spawned, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(ReadBytes(report), c.expected);
    }
}
