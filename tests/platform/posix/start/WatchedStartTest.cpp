#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "TempDir.h"
#include "platform/FolderLock.h"
#include "platform/posix/start/Watched.h"

// The watched start with small shell scripts for commands: how a command that ends at once
// is told, and that one which runs on is left alone, with nothing of ours in its hands.

namespace fs = std::filesystem;

namespace {

// A shell script at `path` with `body`.
std::string Script(const std::string& path, const std::string& body) {
    WriteBytes(path, "#!/bin/sh\n" + body);
    chmod(path.c_str(), 0755);
    return path;
}

// Waits for `path` to be there, as long as a test may take.
bool AppearsSoon(const std::string& path) {
    for (int i = 0; i < 3000 && !fs::exists(path); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return fs::exists(path);
}

// No child of ours is left, not even a zombie.
void ExpectNoChildLeft() {
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace

// A command that ends within the watch: with 0 it is a start; with another status or by a
// signal it is a failure, told with the end and the last lines written on standard output
// and error together.
TEST(WatchedStart, TellsHowACommandThatEndsAtOnceEnded) {
    struct Case {
        const char* what;
        std::string body;
        bool ok;
        int exitStatus;
        int signal;
        std::string signalName;
        std::string output;
    };
    std::string thirty;
    std::string lastTwenty;
    for (int i = 1; i <= 30; ++i) {
        thirty += "echo line " + std::to_string(i) + (i % 2 ? "\n" : " >&2\n");
        if (i > 10) {
            lastTwenty += (i > 11 ? "\n" : "") + std::string("line ") + std::to_string(i);
        }
    }
    const Case cases[] = {
        {"ends with 0", "echo handed over\nexit 0\n", true, 0, 0, "", ""},
        {"ends with 1", "echo out\necho err >&2\nexit 1\n", false, 1, 0, "", "out\nerr"},
        {"killed", "echo dying >&2\nkill -KILL $$\n", false, 0, SIGKILL, "SIGKILL", "dying"},
        {"many lines", thirty + "exit 3\n", false, 3, 0, "", lastTwenty},
        {"Windows-1251 and a terminal's escape",
         "printf '\\317\\360\\350 \\033[2J \\320\\237\\n' >&2\nexit 5\n", false, 5, 0, "",
         "\\xCF\\xF0\\xE8 \\x1B[2J \xD0\x9F"},
        {"nothing written", "exit 2\n", false, 2, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        const std::string command = Script(dir / "command", c.body);
        int runs = 0;

        const platform::StartOutcome outcome =
            platform::StartWatched({command}, "", platform::kStartWatch, [&] { ++runs; });

        EXPECT_EQ(outcome.status.ok(), c.ok) << outcome.status.message();
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(outcome.exitStatus, c.exitStatus);
        EXPECT_EQ(outcome.signal, c.signal);
        EXPECT_EQ(outcome.signalName, c.signalName);
        EXPECT_EQ(outcome.output, c.output);
        if (!c.ok) {
            EXPECT_EQ(outcome.status.message().rfind(command + ": ended ", 0), 0u)
                << outcome.status.message();
        }
        ExpectNoChildLeft();
    }
}

// A program that cannot be run fails before the watch: onRunning is not called.
TEST(WatchedStart, AProgramThatCannotRunFailsBeforeTheWatch) {
    const TempDir dir;
    const std::string missing = dir / "missing";
    int runs = 0;

    const platform::StartOutcome outcome =
        platform::StartWatched({missing, "x"}, "", platform::kStartWatch, [&] { ++runs; });

    EXPECT_FALSE(outcome.status.ok());
    EXPECT_EQ(outcome.status.error(), ENOENT);
    EXPECT_EQ(outcome.status.path(), missing);
    EXPECT_EQ(runs, 0);
    ExpectNoChildLeft();
}

// A command that still runs when the watch is over is a start. It runs on in a session of
// its own and holds nothing of ours (the folder lock is free once we let it go), and what
// it writes after the watch, far more than a pipe holds, is taken and dropped: it is
// neither stopped nor blocked. Its arguments and WINEPREFIX reach it as they are.
TEST(WatchedStart, ACommandThatRunsOnIsAStartAndIsLeftAlone) {
    const TempDir dir;
    const std::string folder = dir / "settings";
    fs::create_directories(folder);
    const std::string go = dir / "go";
    const std::string record = dir / "record";
    const std::string command =
        Script(dir / "command",
               "echo started >&2\n"
               "printf '%s\\n' \"$1\" \"$WINEPREFIX\" \"$(cut -d' ' -f6 /proc/$$/stat)\" > '" +
                   record +
                   ".args'\n"
                   "while [ ! -e '" +
                   go +
                   "' ]; do sleep 0.02; done\n"
                   "head -c 307200 /dev/zero >&2\n"
                   "echo \"wrote $?\" > '" +
                   record + ".tmp' && mv '" + record + ".tmp' '" + record + "'\n");

    platform::Status status = platform::Status::Ok();
    auto lock = std::make_unique<platform::FolderLock>();
    ASSERT_EQ(lock->Take(folder, std::chrono::milliseconds(0), status),
              platform::FolderLock::Outcome::Taken);
    int runs = 0;
    const platform::StartOutcome outcome =
        platform::StartWatched({command, "a word with 'quotes' and blanks"}, "/the/prefix",
                               std::chrono::milliseconds(300), [&] { ++runs; });
    lock.reset();

    EXPECT_TRUE(outcome.status.ok()) << outcome.status.message();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(outcome.output, "");
    ExpectNoChildLeft();
    platform::FolderLock again;
    EXPECT_EQ(again.Take(folder, std::chrono::milliseconds(0), status),
              platform::FolderLock::Outcome::Taken)
        << "a process of the start holds the folder's lock";
    ASSERT_TRUE(AppearsSoon(record + ".args"));
    const std::string args = ReadBytes(record + ".args");
    EXPECT_EQ(args.substr(0, args.find('\n', args.find('\n') + 1) + 1),
              "a word with 'quotes' and blanks\n/the/prefix\n");
    EXPECT_NE(std::stoi(args.substr(args.find('\n', args.find('\n') + 1) + 1)), getsid(0))
        << "the command runs in our session";

    WriteBytes(go, "");
    ASSERT_TRUE(AppearsSoon(record)) << "the command was stopped or blocked writing";
    EXPECT_EQ(ReadBytes(record), "wrote 0\n");
}
