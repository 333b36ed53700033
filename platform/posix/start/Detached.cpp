#include "platform/posix/start/Detached.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace platform {

namespace {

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

// Runs in the grandchild: only async-signal-safe calls from here on.
[[noreturn]] void ExecDetached(const char* program, char* const* argv, char* const* envp,
                               int reportFd) {
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (null > STDERR_FILENO) {
            close(null);
        }
    }
    execve(program, argv, envp);
    const int error = errno;
    (void)!write(reportFd, &error, sizeof error);
    _exit(127);
}

}  // namespace

Status StartDetached(const std::vector<std::string>& command, const std::string& winePrefix) {
    if (command.empty()) {
        return Status::Error(EINVAL, "no command to start");
    }
    const std::string& program = command.front();
    std::vector<std::string> arguments = command;
    std::vector<std::string> environment = EnvironmentWithPrefix(winePrefix);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);

    // The grandchild reports a failed exec through this pipe; a successful exec
    // closes it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        return Status::FromErrno(errno, program);
    }
    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return Status::FromErrno(error, program);
    }
    if (child == 0) {
        close(report[0]);
        setsid();
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            ExecDetached(program.c_str(), argv.data(), envp.data(), report[1]);
        }
        if (grandchild < 0) {
            const int error = errno;
            (void)!write(report[1], &error, sizeof error);
        }
        _exit(0);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof error)) {
        return Status::FromErrno(error, program);
    }
    return Status::Ok();
}

}  // namespace platform
