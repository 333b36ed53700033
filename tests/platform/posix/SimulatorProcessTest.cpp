#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/SimulatorProcess.h"
#include "platform/posix/ProcSimulator.h"
#include "posix/StandInSimulator.h"

namespace fs = std::filesystem;

namespace {

// A stand-in for /proc with one process: its command line and environment as
// NUL-separated entries; an entry left out is a file that cannot be read.
void FakeProcess(const TempDir& proc, const std::string& pid,
                 const std::optional<std::vector<std::string>>& arguments,
                 const std::optional<std::vector<std::string>>& environment) {
    // The process folder is made even when both files are left out, so the unreadable cases still
    // have an entry for the scan to find and reject.
    fs::create_directories(proc.path() / pid);
    // Every entry is followed by a NUL, the last one too. For example, {"wine", "fs9.exe"} becomes
    // "wine\0fs9.exe\0", 13 bytes. An empty list gives an empty file, as a kernel thread has.
    auto join = [](const std::vector<std::string>& entries) {
        std::string bytes;
        for (const std::string& entry : entries) {
            bytes += entry;
            bytes += '\0';
        }
        return bytes;
    };
    // A nullopt list writes no file at all, which is how a case makes that file unreadable.
    if (arguments) {
        WriteBytes(proc / (pid + "/cmdline"), join(*arguments));
    }
    if (environment) {
        WriteBytes(proc / (pid + "/environ"), join(*environment));
    }
}

}  // namespace

TEST(SimulatorProcess, FindsTheSimulatorOfThisPrefixOnly) {
    TempDir folders;
    const std::string prefix = folders / "pilot/.wine";
    fs::create_directories(prefix);
    // The link gives a case a second path to the same prefix folder, which must still match once
    // resolved.
    fs::create_directory_symlink(prefix, folders / "link-to-prefix");
    // With no WINEPREFIX the expected prefix is this home plus /.wine, which is exactly `prefix`,
    // so that case must be found.
    const std::string home = "HOME=" + (folders / "pilot");

    struct Case {
        const char* what;
        std::optional<std::vector<std::string>> arguments;
        std::optional<std::vector<std::string>> environment;
        bool found;
    };
    // The program name is matched without regard to case, but the whole base name must match. So
    // "fs9.exe.bak" and "notfs9.exe" both fail, and a suffix match is not enough.
    const Case cases[] = {
        {"Wine's own view of the program",
         {{"C:\\FS9\\fs9.exe"}},
         {{"WINEPREFIX=" + prefix}},
         true},
        {"started through wine, capital letters",
         {{"/usr/bin/wine", "/p/drive_c/FS9/FS9.EXE"}},
         {{"PATH=/bin", "WINEPREFIX=" + prefix}},
         true},
        {"the prefix through a link and with a trailing slash",
         {{"fs9.exe"}},
         {{"WINEPREFIX=" + (folders / "link-to-prefix") + "/"}},
         true},
        {"no WINEPREFIX: the default prefix of its home", {{"wine", "fs9.exe"}}, {{home}}, true},
        {"another prefix", {{"C:\\FS9\\fs9.exe"}}, {{"WINEPREFIX=" + (folders / "other")}}, false},
        {"another program", {{"C:\\FS9\\fs9.exe.bak"}}, {{"WINEPREFIX=" + prefix}}, false},
        {"a name that only ends like it", {{"/bin/notfs9.exe"}}, {{"WINEPREFIX=" + prefix}}, false},
        {"environment unreadable", {{"fs9.exe"}}, std::nullopt, false},
        {"command line unreadable", std::nullopt, {{"WINEPREFIX=" + prefix}}, false},
        {"a kernel thread: empty command line", {{}}, {{}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir proc;
        FakeProcess(proc, "4242", c.arguments, c.environment);
        // A non-numeric entry beside the process must be skipped rather than read as a process.
        fs::create_directories(proc.path() / "self");  // not a process id: ignored
        const std::optional<int> found =
            platform::FindSimulatorInProc(prefix, proc.path().string());
        // Only the presence is compared for every case; the process id is checked just when one
        // was found.
        EXPECT_EQ(found.has_value(), c.found);
        if (found) {
            EXPECT_EQ(*found, 4242);
        }
    }
}

TEST(SimulatorProcess, SeesARealRunningProcess) {
    TempDir dir;
    const std::string prefix = dir / "prefix";
    fs::create_directories(prefix);
    EXPECT_FALSE(platform::RunningSimulator(prefix));

    std::optional<int> found;
    bool otherPrefix = true;
    pid_t pid = 0;
    {
        RunningStandInSimulator simulator(dir, prefix);
        ASSERT_GT(simulator.pid(), 0);
        pid = simulator.pid();
        found = platform::RunningSimulator(prefix);
        // The same live process must not be reported for a different prefix.
        otherPrefix = platform::RunningSimulator(dir / "elsewhere").has_value();
    }
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, pid);
    EXPECT_FALSE(otherPrefix);
    EXPECT_FALSE(platform::RunningSimulator(prefix)) << "gone once it has ended";
}
