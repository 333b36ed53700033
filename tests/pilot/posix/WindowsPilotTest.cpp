// redazo-cli.exe as a Windows pilot meets it, under Wine: installed in the
// Redazo folder of an FS9 under "Program Files (x86)", the settings in the
// application-data folder of a user with a Cyrillic name, which the registry
// names. Beside it the Linux redazo-cli on a twin installation in a twin Wine
// prefix: every command must leave the same bytes in both and report the same,
// each system in its own paths.
//
// The programs of the Windows build come from REDAZO_WINDOWS_BUILD. Without that
// folder the tests are skipped (a Linux-only build); with it, a program it lacks
// fails them. Both prefixes are copies of that build's test prefix (its files
// linked, not copied, where Wine only reads them), made and removed here; each
// runs the resident program of the tests while they last.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "bench/SettingsFixture.h"
#include "cli/CliProcess.h"
#include "pilot/posix/PrefixCopy.h"
#include "platform/SimulatorProcess.h"
#include "platform/posix/ProgramSearch.h"
#include "switcher/Fixtures.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

const std::string kWindowsBuild = REDAZO_WINDOWS_BUILD;
const std::string kWindowsCli = kWindowsBuild + "/cli/redazo-cli.exe";
const std::string kStandIn = kWindowsBuild + "/tests/fs9.exe";
const std::string kResident = kWindowsBuild + "/tests/wine/wine-resident.exe";
const std::string kTestPrefix = kWindowsBuild + "/wineprefix";

// The installation, below drive C: ("Пилот Иванов": Pilot Ivanov).
const std::string kUser =
    "\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82 "
    "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2";
const std::string kAppData = "users\\" + kUser + "\\AppData\\Roaming";
const std::string kSimulatorDir = "Program Files (x86)\\Microsoft Games\\Flight Simulator 9";
const std::string kProgramDir = kSimulatorDir + "\\Redazo";
const std::string kSettingsDir = kAppData + "\\Microsoft\\FS9";

// The pilot's files: a typical fs9.cfg of about 27 KB, and control sets.
const bench::SettingsFixture kFixture = bench::MakeSettingsFixture(6, 40);
const std::string kPicture = "BM set two's picture";
const std::string kSplash = "BM the simulator's own splash";

std::string Replaced(std::string text, char from, char to) {
    for (char& c : text) {
        c = c == from ? to : c;
    }
    return text;
}

// The paths a tool names the installation's files by.
struct Paths {
    std::string programDir, simulatorDir, settingsDir;
    std::string settings, backup, set2, picture2, splash, originalSplash, simulator;
};

// `inC` is what drive C: is to the tool; `settingsC` the same through the
// drive's link (the Linux tool reaches the settings through dosdevices).
Paths PathsUnder(const std::string& inC, const std::string& settingsC, char separator) {
    const auto path = [&](const std::string& root, const std::string& belowC) {
        return root + Replaced(belowC, '\\', separator);
    };
    Paths p;
    p.programDir = path(inC, kProgramDir);
    p.simulatorDir = path(inC, kSimulatorDir);
    p.settingsDir = path(settingsC, kSettingsDir);
    const std::string sep(1, separator);
    p.settings = p.settingsDir + sep + "fs9.cfg";
    p.backup = p.settingsDir + sep + "fs9.backup";
    p.set2 = p.programDir + sep + "2.cfg";
    p.picture2 = p.programDir + sep + "2.bmp";
    p.splash = p.simulatorDir + sep + "Uires" + sep + "dlgsplash.bmp";
    p.originalSplash = p.simulatorDir + sep + "Uires" + sep + "dlgsplash.original.bmp";
    p.simulator = p.simulatorDir + sep + "fs9.exe";
    return p;
}

// A program started and left running, with no output; killed when the object goes.
class Background {
  public:
    Background(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
        std::vector<std::string> args = argv, vars = env;
        std::vector<char*> a, e;
        for (std::string& s : args) {
            a.push_back(s.data());
        }
        a.push_back(nullptr);
        for (std::string& s : vars) {
            e.push_back(s.data());
        }
        e.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
        }
        if (posix_spawn(&pid_, a[0], &actions, nullptr, a.data(), e.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Background() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    pid_t pid() const { return pid_; }

  private:
    pid_t pid_ = -1;
};

// A Wine prefix made from the Windows build's test prefix (CopyPrefix).
class Prefix {
  public:
    Prefix(const std::string& root, const std::string& from) : root_(root) {
        CopyPrefix(from, root);
    }
    ~Prefix() { StopResident(); }

    const std::string& Root() const { return root_; }
    // The Unix path of a Windows path below C:.
    std::string Unix(const std::string& belowC) const {
        return root_ + "/drive_c/" + Replaced(belowC, '\\', '/');
    }
    std::vector<std::string> Environment() const {
        return {"WINEPREFIX=" + root_, "WINEDEBUG=-all", "LANG=C.UTF-8"};
    }
    // A Windows program run by wine in this prefix, in the folder of the tool when
    // there is one, as the pilot runs it.
    CliResult Wine(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment = {}) const {
        std::vector<std::string> env = Environment();
        env.insert(env.end(), environment.begin(), environment.end());
        const std::string folder = Unix(kProgramDir);
        return RunProgram(REDAZO_WINE, arguments, env, fs::exists(folder) ? folder : "");
    }
    // Wine's server and services stay up while the tests run; `wineserver -w` at the end.
    bool StartResident() {
        const CliResult started = RunProgram("/bin/sh",
                                             {REDAZO_WINE_RESIDENT_SCRIPT, "start", REDAZO_WINE,
                                              REDAZO_WINESERVER, root_, kResident},
                                             Environment(), {});
        resident_ = started.status == 0;
        return resident_;
    }
    void StopResident() {
        if (resident_) {
            RunProgram("/bin/sh",
                       {REDAZO_WINE_RESIDENT_SCRIPT, "stop", REDAZO_WINE, REDAZO_WINESERVER, root_},
                       Environment(), {});
            resident_ = false;
        }
    }
    // The stand-in simulator, the installation's fs9.exe, running; ended when the object goes.
    std::unique_ptr<Background> RunSimulator() const {
        std::vector<std::string> env = Environment();
        for (char** entry = environ; *entry; ++entry) {
            if (std::string(*entry).rfind("PATH=", 0) == 0 ||
                std::string(*entry).rfind("HOME=", 0) == 0) {
                env.emplace_back(*entry);
            }
        }
        // Running once it says so: by then Wine has made the Windows process and rewritten
        // the command line that Linux sees (a look while Wine does that may find no fs9.exe).
        const std::string ready = root_ + "/simulator-ready";
        fs::remove(ready);
        env.push_back("REDAZO_STAND_IN_READY=Z:" + Replaced(ready, '/', '\\'));
        auto simulator = std::make_unique<Background>(
            std::vector<std::string>{REDAZO_WINE, "C:\\" + kSimulatorDir + "\\fs9.exe"}, env);
        for (int i = 0; i < 3000 && !fs::exists(ready); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return simulator;
    }

  private:
    std::string root_;
    bool resident_ = false;
};

// The pilot's installation, laid out afresh in `prefix`, with `tool` in the program's folder.
void Lay(const Prefix& prefix, const std::string& tool, const std::string& toolName) {
    fs::remove_all(prefix.Unix(kSimulatorDir));
    fs::remove_all(prefix.Unix(kSettingsDir));
    WriteBytes(prefix.Unix(kSettingsDir + "\\fs9.cfg"), kFixture.settings);
    WriteBytes(prefix.Unix(kProgramDir + "\\1.cfg"), fixtures::kSet2);
    WriteBytes(prefix.Unix(kProgramDir + "\\2.cfg"), kFixture.controlSet);
    WriteBytes(prefix.Unix(kProgramDir + "\\2.bmp"), kPicture);
    WriteBytes(prefix.Unix(kSimulatorDir + "\\Uires\\dlgsplash.bmp"), kSplash);
    fs::copy_file(kStandIn, prefix.Unix(kSimulatorDir + "\\fs9.exe"));
    fs::copy_file(tool, prefix.Unix(kProgramDir + "\\" + toolName));
}

// Every file of the simulator's and the settings folder with its bytes, by its
// path below C:, leaving out the tools.
std::map<std::string, std::string> Files(const Prefix& prefix) {
    std::map<std::string, std::string> files;
    for (const std::string& folder : {kSimulatorDir, kSettingsDir}) {
        const std::string root = prefix.Unix(folder);
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name.rfind("redazo-cli", 0) != 0) {
                files[folder + "/" + entry.path().lexically_relative(root).string()] =
                    ReadBytes(entry.path().string());
            }
        }
    }
    return files;
}

class WindowsPilot : public ::testing::Test {
  public:
    static void SetUpTestSuite() {
        if (!fs::is_directory(kWindowsBuild)) {
            absentBuild_ = true;
            return;
        }
        for (const std::string& needed : {kWindowsCli, kStandIn, kResident, kTestPrefix}) {
            if (!fs::exists(needed)) {
                missing_ = "the Windows build lacks " + needed +
                           "; build it first: cmake --workflow --preset windows";
                return;
            }
        }
        fs::remove_all(REDAZO_PILOT_DIR);
        windows_ =
            std::make_unique<Prefix>(std::string(REDAZO_PILOT_DIR) + "/windows", kTestPrefix);
        // The user's application-data folder, in both keys that name it: Wine puts
        // the second into the first whenever a program asks the shell for it.
        const std::string key = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\";
        const std::string folder = "C:\\" + kAppData;
        for (const std::vector<std::string>& add : std::vector<std::vector<std::string>>{
                 {"reg", "add", key + "Shell Folders", "/v", "AppData", "/d", folder, "/f"},
                 {"reg", "add", key + "User Shell Folders", "/v", "AppData", "/t", "REG_EXPAND_SZ",
                  "/d", folder, "/f"}}) {
            const CliResult added = windows_->Wine(add);
            if (added.status != 0) {
                missing_ = "wine reg add failed: " + added.out + added.err;
                return;
            }
        }
        RunProgram(REDAZO_WINESERVER, {"-w"}, windows_->Environment(), {});
        // The twin, with the registry as Wine has now written it.
        linux_ =
            std::make_unique<Prefix>(std::string(REDAZO_PILOT_DIR) + "/linux", windows_->Root());
        if (!windows_->StartResident() || !linux_->StartResident()) {
            missing_ = "the resident program of the Wine prefixes did not start";
        }
    }
    static void TearDownTestSuite() {
        const bool passed = ::testing::UnitTest::GetInstance()->Passed();
        windows_.reset();
        linux_.reset();
        if (passed) {
            fs::remove_all(REDAZO_PILOT_DIR);
        }
    }

  protected:
    void SetUp() override {
        if (absentBuild_) {
            GTEST_SKIP() << "no Windows build in " << kWindowsBuild
                         << "; scripts/test builds it before the tests";
        }
        ASSERT_TRUE(missing_.empty()) << missing_;
        Lay(*windows_, kWindowsCli, "redazo-cli.exe");
        Lay(*linux_, REDAZO_CLI_PATH, "redazo-cli");
    }

    // redazo-cli.exe started by the pilot from its folder.
    static CliResult OnWindows(const std::vector<std::string>& command,
                               const std::vector<std::string>& environment = {}) {
        std::vector<std::string> arguments = {"C:\\" + kProgramDir + "\\redazo-cli.exe"};
        arguments.insert(arguments.end(), command.begin(), command.end());
        return windows_->Wine(arguments, environment);
    }
    // The Linux redazo-cli on the twin, which finds its prefix from where it lies.
    static CliResult OnLinux(const std::vector<std::string>& command) {
        return RunProgram(linux_->Unix(kProgramDir + "\\redazo-cli"), command, {}, {});
    }

    static Paths WindowsPaths() { return PathsUnder("C:\\", "C:\\", '\\'); }
    static Paths LinuxPaths() {
        return PathsUnder(linux_->Root() + "/drive_c/", linux_->Root() + "/dosdevices/c:/", '/');
    }

    static inline bool absentBuild_ = false;
    static inline std::string missing_;
    static inline std::unique_ptr<Prefix> windows_;
    static inline std::unique_ptr<Prefix> linux_;
};

}  // namespace

TEST_F(WindowsPilot, WhereNamesTheInstallationsFolders) {
    const auto where = [](const Paths& p) {
        return "program-dir: " + p.programDir + "\nsimulator-dir: " + p.simulatorDir +
               "\nsettings-dir: " + p.settingsDir + "\nfs9.exe: present " + p.simulator +
               "\nfs9.cfg: present " + p.settings + "\nfs9.backup: missing " + p.backup +
               "\nsplash: present " + p.splash + "\n";
    };
    const CliResult windows = OnWindows({"where"});
    EXPECT_EQ(windows.status, 0) << windows.err;
    EXPECT_EQ(windows.out, where(WindowsPaths()) + "start: " + WindowsPaths().simulator +
                               "\nstart-from: shell\n");
    EXPECT_EQ(windows.err, "");

    // The twin's prefix is no launcher's: the wine on PATH starts it, the one these tests
    // run Windows programs with. The prefix is a 64-bit one, as wineboot made it, and the
    // stand-in simulator a 64-bit program: Windows' where tells neither.
    const char* path = std::getenv("PATH");
    const std::string wine = platform::FindProgram("wine", path ? path : "");
    const CliResult linux = OnLinux({"where"});
    EXPECT_EQ(linux.status, 0) << linux.err;
    EXPECT_EQ(linux.out, "prefix: " + linux_->Root() + "\nprefix-from: program folder\n" +
                             where(LinuxPaths()) + "prefix-arch: win64\nsimulator-arch: x86-64\n" +
                             "start: " + wine + " " + LinuxPaths().simulator +
                             "\nstart-from: PATH\n");
}

TEST_F(WindowsPilot, ListCheckAndDiffShowTheSameOnBothSystems) {
    const CliResult windowsList = OnWindows({"list"});
    const CliResult linuxList = OnLinux({"list"});
    EXPECT_EQ(windowsList.status, 0) << windowsList.err;
    EXPECT_EQ(linuxList.status, 0) << linuxList.err;
    // The same counts, each naming its own set file.
    const auto counts = [](const std::string& out, const std::string& set1,
                           const std::string& set2) {
        std::string text = out;
        for (const std::string& path : {set1, set2}) {
            text.replace(text.find(path), path.size(), "<set>");
        }
        return text;
    };
    EXPECT_EQ(counts(windowsList.out, "C:\\" + kProgramDir + "\\1.cfg", WindowsPaths().set2),
              counts(linuxList.out, LinuxPaths().programDir + "/1.cfg", LinuxPaths().set2));
    // Set 1 has sections that a switch leaves out: the same warnings, and the
    // same lines of `check`.
    EXPECT_NE(linuxList.err, "");
    EXPECT_EQ(windowsList.err, linuxList.err);
    const CliResult windowsCheck = OnWindows({"check"});
    const CliResult linuxCheck = OnLinux({"check"});
    EXPECT_EQ(windowsCheck.status, 1) << windowsCheck.err;
    EXPECT_EQ(linuxCheck.status, 1) << linuxCheck.err;
    EXPECT_EQ(windowsCheck.out, linuxCheck.out);

    const CliResult windows = OnWindows({"diff", "2"});
    const CliResult linux = OnLinux({"diff", "2"});
    ASSERT_EQ(windows.status, 0) << windows.err;
    ASSERT_EQ(linux.status, 0) << linux.err;
    const auto header = [](const Paths& p) {
        return "--- " + p.settings + " (now)\n+++ " + p.settings + " (with set 2)\n";
    };
    EXPECT_EQ(windows.out.substr(0, header(WindowsPaths()).size()), header(WindowsPaths()));
    EXPECT_EQ(linux.out.substr(0, header(LinuxPaths()).size()), header(LinuxPaths()));
    EXPECT_GT(windows.out.size(), header(WindowsPaths()).size() + 1000);
    EXPECT_TRUE(windows.out.substr(header(WindowsPaths()).size()) ==
                linux.out.substr(header(LinuxPaths()).size()))
        << "the hunks differ";
    EXPECT_EQ(windows.out.find('\r'), std::string::npos) << "no CR LF in the output";
}

TEST_F(WindowsPilot, ApplyLeavesTheSameBytesAsOnLinux) {
    const auto applied = [](const Paths& p) {
        return "backup: " + p.backup + "\napplied: " + p.set2 + " -> " + p.settings +
               "\nkept: " + p.splash + " -> " + p.originalSplash + "\nsplash: " + p.picture2 +
               " -> " + p.splash + "\n";
    };
    const CliResult windows = OnWindows({"apply", "2"});
    EXPECT_EQ(windows.status, 0) << windows.err;
    EXPECT_EQ(windows.out, applied(WindowsPaths()));
    const CliResult linux = OnLinux({"apply", "2"});
    EXPECT_EQ(linux.status, 0) << linux.err;
    EXPECT_EQ(linux.out, applied(LinuxPaths()));

    const auto files = Files(*windows_);
    EXPECT_TRUE(files == Files(*linux_)) << "the two systems' files differ";
    const std::string settings = files.at(kSettingsDir + "/fs9.cfg");
    EXPECT_NE(settings, kFixture.settings);
    EXPECT_NE(settings.find("TEST=Done\r\n"), std::string::npos) << "the probe's key";
    EXPECT_TRUE(files.at(kSettingsDir + "/fs9.backup") == kFixture.settings);
    EXPECT_EQ(files.at(kSimulatorDir + "/Uires/dlgsplash.bmp"), kPicture);
    EXPECT_EQ(files.at(kSimulatorDir + "/Uires/dlgsplash.original.bmp"), kSplash);
}

TEST_F(WindowsPilot, RestoreSwapsAndASecondOneUndoesIt) {
    ASSERT_EQ(OnWindows({"apply", "2"}).status, 0);
    ASSERT_EQ(OnLinux({"apply", "2"}).status, 0);
    const auto applied = Files(*windows_);

    const CliResult windows = OnWindows({"restore"});
    EXPECT_EQ(windows.status, 0) << windows.err;
    EXPECT_EQ(windows.out,
              "swapped: " + WindowsPaths().settings + " <-> " + WindowsPaths().backup + "\n");
    EXPECT_EQ(OnLinux({"restore"}).status, 0);
    const auto restored = Files(*windows_);
    EXPECT_TRUE(restored == Files(*linux_)) << "the two systems' files differ";
    EXPECT_TRUE(restored.at(kSettingsDir + "/fs9.cfg") == kFixture.settings);
    EXPECT_TRUE(restored.at(kSettingsDir + "/fs9.backup") == applied.at(kSettingsDir + "/fs9.cfg"));

    EXPECT_EQ(OnWindows({"restore"}).status, 0);
    EXPECT_EQ(OnLinux({"restore"}).status, 0);
    EXPECT_TRUE(Files(*windows_) == applied);
    EXPECT_TRUE(Files(*linux_) == applied);
}

TEST_F(WindowsPilot, BothRefuseToSwitchWhileTheSimulatorRuns) {
    const auto start = Files(*windows_);
    {
        const auto windowsSimulator = windows_->RunSimulator();
        const auto linuxSimulator = linux_->RunSimulator();
        ASSERT_TRUE(platform::RunningSimulator(windows_->Root()));
        ASSERT_TRUE(platform::RunningSimulator(linux_->Root()));

        for (const std::vector<std::string>& command :
             std::vector<std::vector<std::string>>{{"apply", "2"}, {"restore"}, {"save", "3"}}) {
            SCOPED_TRACE(command[0]);
            const CliResult windows = OnWindows(command);
            EXPECT_EQ(windows.status, 3);
            EXPECT_EQ(windows.err.rfind("redazo-cli: the simulator is running (process ", 0), 0u)
                << windows.err;
            const CliResult linux = OnLinux(command);
            EXPECT_EQ(linux.status, 3);
            EXPECT_EQ(linux.err,
                      "redazo-cli: the simulator is running in " + linux_->Root() + " (process " +
                          std::to_string(linuxSimulator->pid()) +
                          "); it rewrites fs9.cfg when it closes, which would undo this. Close "
                          "it first, or use --force\n");
            EXPECT_EQ(windows.err.substr(windows.err.find(')')),
                      linux.err.substr(linux.err.find(')')));
        }
        EXPECT_TRUE(Files(*windows_) == start);
        EXPECT_TRUE(Files(*linux_) == start);
    }
    EXPECT_EQ(OnWindows({"apply", "2"}).status, 0) << "the simulator has ended";
}

// --launch starts fs9.exe through the shell, from a folder with blanks and
// brackets in its name; the stand-in writes down how it was started.
TEST_F(WindowsPilot, LaunchStartsTheSimulator) {
    const std::string record = "C:\\" + kAppData + "\\launch-record";
    const CliResult launched =
        OnWindows({"apply", "2", "--launch"}, {"REDAZO_STAND_IN_RECORD=" + record});
    EXPECT_EQ(launched.status, 0) << launched.err;
    EXPECT_EQ(launched.out.substr(launched.out.find("started: ")),
              "started: " + WindowsPaths().simulator + "\n");
    const std::string recordFile = windows_->Unix(kAppData + "\\launch-record");
    for (int i = 0; i < 3000 && !fs::exists(recordFile); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(recordFile));
    const std::string recorded = ReadBytes(recordFile);
    EXPECT_EQ(recorded.substr(0, recorded.find('\n')), WindowsPaths().simulator);
    fs::remove(recordFile);
}
