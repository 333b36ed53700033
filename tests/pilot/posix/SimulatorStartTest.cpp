// Starts of the simulator on Linux, each for real, as a pilot meets them: the Linux
// redazo-cli (and, for the 32-bit simulator, the switch of the window's buttons) in an FS9
// installation in a copy of the Windows build's test prefix, Wine as it is installed here,
// WINEDEBUG unset as a pilot has it. The simulators are the stand-ins of the Windows build:
// fs9.exe (64-bit) for a Wine that can run FS9, fs9-i386.exe (32-bit, as FS9 is) for one
// that may not. A start is watched for a few seconds: a command that ends with a failure in
// that time is a start that failed (0x013, with what it wrote), one that runs on or ends
// with 0 is a start.
//
// Without the Windows build (REDAZO_WINDOWS_BUILD) the tests are skipped; with it, a
// program it lacks fails them.

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "cli/CliProcess.h"
#include "pilot/posix/PrefixCopy.h"
#include "platform/SimulatorProcess.h"
#include "platform/posix/ProgramSearch.h"
#include "platform/posix/Wine32BitPart.h"
#include "switcher/Fixtures.h"
#include "switcher/Messages.h"
#include "switcher/RecordingPrompter.h"
#include "switcher/Switcher.h"
#include "window/FailureReasons.h"

namespace fs = std::filesystem;

namespace {

const std::string kWindowsBuild = REDAZO_WINDOWS_BUILD;
const std::string kStandIn64 = kWindowsBuild + "/tests/fs9.exe";
const std::string kStandIn32 = kWindowsBuild + "/tests/fs9-i386.exe";
const std::string kTestPrefix = kWindowsBuild + "/wineprefix";

// Whether the `wine` on PATH has no 32-bit part, so that it cannot run FS9 (Debian's wine64
// without wine32), by the rule Redazo tells it with.
bool WineHasNo32BitPart() {
    const char* path = std::getenv("PATH");
    const std::string wine = platform::FindProgram("wine", path ? path : "");
    return !wine.empty() && platform::FindWine32BitPart(wine) == platform::Wine32BitPart::Absent;
}

// Waits for `path` to be there, as long as a test may take.
bool AppearsSoon(const std::string& path) {
    for (int i = 0; i < 6000 && !fs::exists(path); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return fs::exists(path);
}

// The Windows path of a Unix path, through drive Z:.
std::string OnZ(const std::string& path) {
    std::string windows = "Z:" + path;
    for (char& c : windows) {
        c = c == '/' ? '\\' : c;
    }
    return windows;
}

// An FS9 installation in a copy of the build's test prefix: fs9.exe in C:\FS9, Redazo and
// its sets 1 and 2 in C:\FS9\Redazo, fs9.cfg in the application-data folder of the
// prefix's user. Wine is ended in the prefix when it goes.
class Installation {
  public:
    // `arch`: the kind the prefix's registry files say ("win64", as built, or "win32").
    Installation(const std::string& simulator, const std::string& arch) {
        CopyPrefix(kTestPrefix, prefix);
        if (arch != "win64") {
            for (const char* name : {"system.reg", "user.reg", "userdef.reg"}) {
                std::string text = ReadBytes(prefix + "/" + name);
                const size_t at = text.find("#arch=win64");
                if (at != std::string::npos) {
                    text.replace(at, 11, "#arch=" + arch);
                }
                WriteBytes(prefix + "/" + name, text);
            }
        }
        WriteBytes(settings, fixtures::kSettings);
        WriteBytes(programDir + "/1.cfg", fixtures::kSet2);
        WriteBytes(programDir + "/2.cfg", fixtures::kSet2);
        fs::copy_file(simulator, simulatorFile);
        fs::copy_file(REDAZO_CLI_PATH, programDir + "/redazo-cli");
    }
    ~Installation() { EndWine(); }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // Every program of Wine in the prefix, the simulator included, ended.
    void EndWine() const {
        RunProgram(REDAZO_WINESERVER, {"-k"}, {"WINEPREFIX=" + prefix}, {});
        RunProgram(REDAZO_WINESERVER, {"-w"}, {"WINEPREFIX=" + prefix}, {});
    }

    // `redazo-cli apply 2 --launch` from the Redazo folder, with WINEDEBUG unset and
    // `environment` on top.
    CliResult ApplyAndLaunch(const std::vector<std::string>& environment) const {
        return RunProgram(programDir + "/redazo-cli", {"apply", "2", "--launch"}, environment, {});
    }

    // `redazo-cli where` from the Redazo folder: nothing is started.
    CliResult Where() const { return RunProgram(programDir + "/redazo-cli", {"where"}, {}, {}); }

    const TempDir dir;
    const std::string prefix = dir / "prefix";
    const std::string programDir = prefix + "/drive_c/FS9/Redazo";
    const std::string simulatorFile = prefix + "/drive_c/FS9/fs9.exe";
    const std::string settings =
        prefix + "/drive_c/users/root/AppData/Roaming/Microsoft/FS9/fs9.cfg";
};

class SimulatorStart : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::is_directory(kWindowsBuild)) {
            GTEST_SKIP() << "no Windows build in " << kWindowsBuild
                         << "; scripts/test builds it before the tests";
        }
        for (const std::string& needed : {kStandIn64, kStandIn32, kTestPrefix}) {
            ASSERT_TRUE(fs::exists(needed))
                << "the Windows build lacks " << needed
                << "; build it first: cmake --workflow --preset windows";
        }
        // As a pilot has it: Wine says what it has to say, and the wine on PATH starts the
        // simulator.
        for (const char* name : {"WINEDEBUG", "WINE"}) {
            if (const char* value = std::getenv(name)) {
                kept_.emplace_back(name, value);
                unsetenv(name);
            }
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : kept_) {
            setenv(name.c_str(), value.c_str(), 1);
        }
    }

  private:
    std::vector<std::pair<std::string, std::string>> kept_;
};

// A start command of our own that WINE names: a shell script at `path` with `body`.
std::string StartCommand(const std::string& path, const std::string& body) {
    WriteBytes(path, "#!/bin/sh\n" + body);
    chmod(path.c_str(), 0755);
    return path;
}

}  // namespace

// The table of starts: whether each is a start (redazo-cli prints "started:", exits 0) or a
// start that failed (exits 1 after the set, saying how the command ended and its last
// lines); the set is in force either way.
TEST_F(SimulatorStart, AStartIsWhatRunsOnOrEndsWithZeroWithinTheWatch) {
    struct Case {
        const char* what;
        std::string simulator;
        std::string arch;
        // The WINE a start uses, a script of that body (none: the wine on PATH).
        std::optional<std::string> wine;
        bool started;
        // What redazo-cli says on standard error after its "cannot start" line.
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"the 64-bit stand-in, which runs on", kStandIn64, "win64", std::nullopt, true, {}},
        {"the 64-bit stand-in in a prefix marked 32-bit",
         kStandIn64,
         "win32",
         std::nullopt,
         false,
         {"ended with exit status 1",
          "is a 32-bit installation, it cannot support 64-bit "
          "applications."}},
        {"a launcher's command that returns 0 at once",
         kStandIn64,
         "win64",
         "echo handed to the launcher\nexit 0\n",
         true,
         {}},
        {"a command that ends with 1 at once",
         kStandIn64,
         "win64",
         "echo 'no such game' >&2\nexit 1\n",
         false,
         {"ended with exit status 1; the last lines it wrote:\n  no such game\n"}},
        {"a command killed by a signal",
         kStandIn64,
         "win64",
         "echo 'going down' >&2\nkill -TERM $$\n",
         false,
         {"ended by signal 15 (SIGTERM); the last lines it wrote:\n  going down\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Installation fs9(c.simulator, c.arch);
        const std::string ready = fs9.dir / "simulator-ready";
        std::vector<std::string> environment = {"REDAZO_STAND_IN_READY=" + OnZ(ready)};
        if (c.wine) {
            environment.push_back("WINE=" + StartCommand(fs9.dir / "start", *c.wine));
        }

        const CliResult applied = fs9.ApplyAndLaunch(environment);

        EXPECT_EQ(applied.status, c.started ? 0 : 1) << applied.err;
        EXPECT_NE(applied.out.find("applied: "), std::string::npos) << applied.out;
        EXPECT_EQ(ReadBytes(fs9.settings), fixtures::kExpectedAfterSet2);
        if (c.started) {
            EXPECT_NE(applied.out.find("started: " + fs9.simulatorFile), std::string::npos)
                << applied.out;
            EXPECT_EQ(applied.err.find("cannot start"), std::string::npos) << applied.err;
        } else {
            EXPECT_EQ(applied.out.find("started: "), std::string::npos) << applied.out;
            EXPECT_NE(applied.err.find("redazo-cli: cannot start the simulator ("),
                      std::string::npos)
                << applied.err;
            for (const std::string& words : c.said) {
                EXPECT_NE(applied.err.find(words), std::string::npos) << applied.err;
            }
        }
        if (c.started && !c.wine) {
            // It was running when the watch ended, and wrote its record.
            EXPECT_TRUE(AppearsSoon(ready));
        }
    }
}

// The 32-bit simulator with a Wine that has no 32-bit part, as a Debian pilot without wine32
// has it: the window's switch shows 0x013 with Wine's own words in its details, and
// redazo-cli says them; the set is in force.
TEST_F(SimulatorStart, TheThirtyTwoBitSimulatorWithoutAThirtyTwoBitWineIsAStartThatFailed) {
    if (!WineHasNo32BitPart()) {
        GTEST_SKIP() << "the wine on PATH has a 32-bit part, or its layout does not tell: it "
                        "may start the 32-bit simulator";
    }
    const Installation fs9(kStandIn32, "win64");
    RecordingPrompter prompter;
    switcher::Switcher core(prompter, {fs9.programDir + "/redazo", fs9.prefix});
    ASSERT_EQ(core.FormCreate(), switcher::StartupResult::Ready);
    bool hidden = false;
    core.SetOnSimulatorRunning([&] { hidden = true; });

    prompter.Note(core.b_secondaryClick());

    const switcher::Message notStarted = switcher::SimulatorNotStartedMessage(2);
    EXPECT_EQ(prompter.events,
              (std::vector<std::string>{"box " + notStarted.title, "simulator not started"}));
    EXPECT_TRUE(hidden);
    ASSERT_EQ(prompter.messages.size(), 1u);
    ASSERT_TRUE(prompter.messages[0].cause);
    const std::string details = window::FailureDetails(*prompter.messages[0].cause);
    for (const char* words : {"Команда запуска: ", "Она завершилась с кодом 1.\n",
                              "it looks like wine32 is missing, you should install it.",
                              "Application could not be started"}) {
        EXPECT_NE(details.find(words), std::string::npos) << details;
    }
    EXPECT_EQ(ReadBytes(fs9.settings), fixtures::kExpectedAfterSet2);

    WriteBytes(fs9.settings, fixtures::kSettings);
    const CliResult applied = fs9.ApplyAndLaunch({});
    EXPECT_EQ(applied.status, 1) << applied.err;
    EXPECT_NE(applied.err.find("ended with exit status 1; the last lines it wrote:\n"),
              std::string::npos)
        << applied.err;
    EXPECT_NE(applied.err.find("\n  it looks like wine32 is missing, you should install it.\n"),
              std::string::npos)
        << applied.err;
    EXPECT_EQ(ReadBytes(fs9.settings), fixtures::kExpectedAfterSet2);
}

// A simulator that runs on and writes on its standard output and error after the watch, and
// after redazo-cli has ended, far more than a pipe holds: it is neither stopped nor
// blocked, and writes its record.
TEST_F(SimulatorStart, TheSimulatorWritesOnUnharmedAfterTheWatchAndRedazoHaveEnded) {
    const Installation fs9(kStandIn64, "win64");
    const std::string go = fs9.dir / "go";

    const CliResult applied = fs9.ApplyAndLaunch({"REDAZO_STAND_IN_WRITE_AFTER=" + OnZ(go)});
    ASSERT_EQ(applied.status, 0) << applied.err;
    EXPECT_NE(applied.out.find("started: "), std::string::npos) << applied.out;

    WriteBytes(go, "");
    ASSERT_TRUE(AppearsSoon(go + ".written")) << "the simulator was stopped or blocked";
    EXPECT_EQ(ReadBytes(go + ".written"), "written\n");
}

// What `where` tells before any start, read from the stand-ins' own headers and the prefix's
// registry files: the kind of each, and, when the wine on PATH has no 32-bit part, that the
// 32-bit simulator or a 32-bit prefix will not start, with Debian's commands.
TEST_F(SimulatorStart, WhereTellsTheKindsOfTheSimulatorAndThePrefixBeforeAnyStart) {
    struct Case {
        std::string simulator;
        std::string arch;
        const char* simulatorArch;
        bool needsThirtyTwoBits;
    };
    const Case cases[] = {{kStandIn64, "win64", "x86-64", false},
                          {kStandIn32, "win64", "i386", true},
                          {kStandIn32, "win32", "i386", true}};
    const bool withoutThirtyTwoBits = WineHasNo32BitPart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.simulatorArch + (" in a " + c.arch + " prefix"));
        const Installation fs9(c.simulator, c.arch);
        const CliResult said = fs9.Where();
        ASSERT_EQ(said.status, 0) << said.err;
        EXPECT_NE(said.out.find("\nprefix-arch: " + c.arch + "\n"), std::string::npos) << said.out;
        EXPECT_NE(said.out.find("\nsimulator-arch: " + std::string(c.simulatorArch) + "\n"),
                  std::string::npos)
            << said.out;
        const bool told = said.out.find("\nstart-problem: ") != std::string::npos;
        EXPECT_EQ(told, c.needsThirtyTwoBits && withoutThirtyTwoBits) << said.out;
        if (told) {
            EXPECT_NE(said.out.find("sudo dpkg --add-architecture i386 && sudo apt update && "
                                    "sudo apt install wine32:i386"),
                      std::string::npos)
                << said.out;
        }
    }
}
