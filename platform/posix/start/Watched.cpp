#include "platform/posix/start/Watched.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/StartOutput.h"

extern char** environ;

// Three processes: we fork a watcher, which forks the command and waits for it (only the
// parent of a process learns how it ended). The watcher tells us through the report pipe:
// first that the command runs (or why it could not be run), then, once it ended or the watch
// is over, how it ended and the last bytes it wrote. It then leaves a drain of its own
// behind on the command's output pipe and ends, so that we reap it at once.
//
// The watcher and the drain are forked from a program that may run threads (Qt's): they use
// only async-signal-safe calls, on memory laid out before the fork.
namespace platform {

namespace {

// The kept tail of the command's output: StartOutput.h cuts it to what is shown.
constexpr size_t kTailBytes = kStartOutputBytes;

enum class ReportKind : int32_t {
    Running,       // the command runs: it is being watched
    NotRun,        // the command could not be run (value: errno)
    WatchFailed,   // the watcher could not make a pipe or a process (value: errno)
    StillRunning,  // the watch is over, the command runs on
    Exited,        // the command ended (value: its exit status)
    Signalled,     // a signal ended the command (value: the signal)
};

struct ReportHeader {
    ReportKind kind;
    int32_t value;
    uint32_t length;  // bytes of output that follow
};

// A whole report fits into one write that a pipe takes at once (PIPE_BUF).
static_assert(sizeof(ReportHeader) + kTailBytes <= 4096);

// Our environment, with WINEPREFIX set to `prefix` when that is not empty.
std::vector<std::string> EnvironmentWithPrefix(const std::string& prefix) {
    std::vector<std::string> entries;
    for (char** entry = environ; entry && *entry; ++entry) {
        if (prefix.empty() || std::strncmp(*entry, "WINEPREFIX=", 11) != 0) {
            entries.emplace_back(*entry);
        }
    }
    if (!prefix.empty()) {
        entries.push_back("WINEPREFIX=" + prefix);
    }
    return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// --- In the watcher and the drain: async-signal-safe calls only. ---

// Closes every file descriptor from `first` on, but `keep` (-1: none).
void CloseFrom(int first, int keep) {
    const auto closeRange = [](int from, int to) {
        if (from > to) {
            return;
        }
        if (close_range(static_cast<unsigned>(from), static_cast<unsigned>(to), 0) == 0) {
            return;
        }
        // Older kernels: one by one, up to the limit of open files.
        rlimit limit{};
        const rlim_t last = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                                ? limit.rlim_cur
                                : 65536;
        for (rlim_t fd = static_cast<rlim_t>(from); fd <= static_cast<rlim_t>(to) && fd < last;
             ++fd) {
            close(static_cast<int>(fd));
        }
    };
    if (keep >= first) {
        closeRange(first, keep - 1);
        closeRange(keep + 1, ~0U >> 1);
    } else {
        closeRange(first, ~0U >> 1);
    }
}

void WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
}

void Report(int fd, ReportKind kind, int value, const char* tail = nullptr, size_t length = 0) {
    char message[sizeof(ReportHeader) + kTailBytes];
    const ReportHeader header{kind, value, static_cast<uint32_t>(length)};
    std::memcpy(message, &header, sizeof header);
    if (length > 0) {
        std::memcpy(message + sizeof header, tail, length);
    }
    WriteAll(fd, message, sizeof header + length);
}

// The last kTailBytes bytes that came through the pipe, in order in `tail`.
struct Tail {
    char* tail;
    size_t size = 0;

    void Add(const char* data, size_t length) {
        if (length >= kTailBytes) {
            std::memcpy(tail, data + length - kTailBytes, kTailBytes);
            size = kTailBytes;
            return;
        }
        if (size + length > kTailBytes) {
            const size_t drop = size + length - kTailBytes;
            std::memmove(tail, tail + drop, size - drop);
            size -= drop;
        }
        std::memcpy(tail + size, data, length);
        size += length;
    }
};

long long NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

enum class Read { Some, None, Closed };

// Reads once from the pipe into `tail`: Some bytes, None there (a pipe that does not
// block), or Closed (every writer gone, or the read failed).
Read ReadInto(int fd, Tail& tail) {
    char chunk[4096];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got > 0) {
            tail.Add(chunk, static_cast<size_t>(got));
            return Read::Some;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        return got < 0 && errno == EAGAIN ? Read::None : Read::Closed;
    }
}

// The command, in the grandchild: its output into the pipe, then exec.
[[noreturn]] void RunCommand(const char* program, char* const* argv, char* const* envp, int output,
                             int execReport) {
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // As any program started from a shell: no signal blocked or ignored that the watcher
    // set so for itself.
    signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(program, argv, envp);
    const int error = errno;
    WriteAll(execReport, reinterpret_cast<const char*>(&error), sizeof error);
    _exit(127);
}

// Leaves a process behind that reads the output pipe and drops what it reads until every
// writer has closed it, holding nothing else open.
void LeaveDrain(int output) {
    const pid_t drain = fork();
    if (drain != 0) {
        // Without a drain (no process could be made) the pipe closes with us: a later
        // write of the command then fails, which is all that is left to do.
        return;
    }
    CloseFrom(STDERR_FILENO + 1, output);
    char chunk[4096];
    for (;;) {
        const ssize_t got = read(output, chunk, sizeof chunk);
        if (got == 0 || (got < 0 && errno != EINTR)) {
            _exit(0);
        }
    }
}

// The watcher: our child, the command's parent.
[[noreturn]] void Watch(const char* program, char* const* argv, char* const* envp, int report,
                        long long watchMs, char* tailBuffer) {
    setsid();
    // Nothing of ours is held: not the settings folder's lock, the display's connection or
    // our standard streams (a pipe a caller waits to see closed).
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
    CloseFrom(STDERR_FILENO + 1, report);
    // We read the whole report before we close our end; were we gone, the report is moot.
    signal(SIGPIPE, SIG_IGN);

    int output[2];
    int execReport[2];
    if (pipe2(output, O_CLOEXEC) != 0) {
        Report(report, ReportKind::WatchFailed, errno);
        _exit(0);
    }
    if (pipe2(execReport, O_CLOEXEC) != 0) {
        Report(report, ReportKind::WatchFailed, errno);
        _exit(0);
    }
    const pid_t command = fork();
    if (command == 0) {
        RunCommand(program, argv, envp, output[1], execReport[1]);
    }
    if (command < 0) {
        Report(report, ReportKind::WatchFailed, errno);
        _exit(0);
    }
    close(output[1]);
    close(execReport[1]);
    int execError = 0;
    ssize_t got;
    while ((got = read(execReport[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    close(execReport[0]);
    if (got == static_cast<ssize_t>(sizeof execError)) {
        while (waitpid(command, nullptr, 0) < 0 && errno == EINTR) {
        }
        Report(report, ReportKind::NotRun, execError);
        _exit(0);
    }
    Report(report, ReportKind::Running, 0);

    // The command's end is seen at once through its pidfd where the kernel has them,
    // else at the next look, every 10 ms.
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, command, 0));
    Tail tail{tailBuffer};
    bool outputOpen = true;
    int status = 0;
    bool ended = false;
    const long long end = NowMs() + watchMs;
    for (;;) {
        const pid_t waited = waitpid(command, &status, WNOHANG);
        if (waited == command) {
            ended = true;
            break;
        }
        const long long left = end - NowMs();
        if (left <= 0) {
            break;
        }
        pollfd fds[2] = {{outputOpen ? output[0] : -1, POLLIN, 0}, {pidfd, POLLIN, 0}};
        const long long slice = pidfd >= 0 ? left : (left < 10 ? left : 10);
        if (poll(fds, 2, static_cast<int>(slice)) > 0 && (fds[0].revents & (POLLIN | POLLHUP))) {
            outputOpen = ReadInto(output[0], tail) != Read::Closed;
        }
    }
    if (pidfd >= 0) {
        close(pidfd);
    }
    if (ended) {
        // What it wrote just before its end is still in the pipe.
        fcntl(output[0], F_SETFL, O_NONBLOCK);
        Read last = Read::Some;
        while (outputOpen && last == Read::Some) {
            last = ReadInto(output[0], tail);
            outputOpen = last != Read::Closed;
        }
        fcntl(output[0], F_SETFL, 0);
    }
    if (!ended) {
        Report(report, ReportKind::StillRunning, 0);
    } else if (WIFSIGNALED(status)) {
        Report(report, ReportKind::Signalled, WTERMSIG(status), tail.tail, tail.size);
    } else {
        Report(report, ReportKind::Exited, WEXITSTATUS(status), tail.tail, tail.size);
    }
    close(report);
    if (outputOpen) {
        LeaveDrain(output[0]);
    }
    _exit(0);
}

// --- Back in our own process. ---

bool ReadAll(int fd, void* data, size_t size) {
    char* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = read(fd, bytes, size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        bytes += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

// The next report of the watcher; false when it ended without one.
bool ReadReport(int fd, ReportHeader& header, std::string& tail) {
    if (!ReadAll(fd, &header, sizeof header) || header.length > kTailBytes) {
        return false;
    }
    tail.assign(header.length, '\0');
    return ReadAll(fd, tail.data(), tail.size());
}

}  // namespace

StartOutcome StartWatched(const std::vector<std::string>& command, const std::string& winePrefix,
                          std::chrono::milliseconds watch, const std::function<void()>& onRunning) {
    StartOutcome outcome;
    if (command.empty()) {
        outcome.status = Status::Error(EINVAL, "no command to start");
        return outcome;
    }
    const std::string& program = command.front();
    std::vector<std::string> arguments = command;
    std::vector<std::string> environment = EnvironmentWithPrefix(winePrefix);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    std::vector<char> tailBuffer(kTailBytes);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        outcome.status = Status::FromErrno(errno, program);
        return outcome;
    }
    const pid_t watcher = fork();
    if (watcher == 0) {
        close(report[0]);
        Watch(program.c_str(), argv.data(), envp.data(), report[1], watch.count(),
              tailBuffer.data());
    }
    const int forkError = errno;
    close(report[1]);
    if (watcher < 0) {
        close(report[0]);
        outcome.status = Status::FromErrno(forkError, program);
        return outcome;
    }

    ReportHeader header{};
    std::string tail;
    bool told = ReadReport(report[0], header, tail);
    if (told && header.kind == ReportKind::Running) {
        if (onRunning) {
            onRunning();
        }
        told = ReadReport(report[0], header, tail);
    }
    close(report[0]);
    while (waitpid(watcher, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (!told) {
        outcome.status = Status::Error(0, program + ": the start's watch ended without a word");
        return outcome;
    }
    switch (header.kind) {
        case ReportKind::Running:
        case ReportKind::StillRunning:
            break;
        case ReportKind::NotRun:
        case ReportKind::WatchFailed:
            outcome.status = Status::FromErrno(header.value, program);
            break;
        case ReportKind::Exited:
            if (header.value != 0) {
                outcome.exitStatus = header.value;
                outcome.output = ShownStartOutput(tail);
                outcome.status = Status::Error(
                    0, program + ": ended with exit status " + std::to_string(header.value));
            }
            break;
        case ReportKind::Signalled: {
            outcome.signal = header.value;
            const char* name = sigabbrev_np(header.value);
            outcome.signalName = name ? std::string("SIG") + name : "";
            outcome.output = ShownStartOutput(tail);
            outcome.status =
                Status::Error(0, program + ": ended by signal " + std::to_string(header.value) +
                                     (name ? " (" + outcome.signalName + ")" : ""));
            break;
        }
    }
    return outcome;
}

}  // namespace platform
