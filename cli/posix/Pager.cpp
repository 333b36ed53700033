#include "cli/Pager.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace cli {

namespace {

std::vector<std::string> PagerEnvironment() {
    std::vector<std::string> entries;
    bool lessSet = false;
    for (char** entry = environ; entry && *entry; ++entry) {
        lessSet = lessSet || std::strncmp(*entry, "LESS=", 5) == 0;
        entries.emplace_back(*entry);
    }
    if (!lessSet) {
        entries.emplace_back("LESS=FRX");
    }
    return entries;
}

}  // namespace

bool ShowThroughPager(const std::string& pager, std::string_view text) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);

    std::vector<std::string> environment = PagerEnvironment();
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string shell = "/bin/sh";
    std::string dashC = "-c";
    std::string command = pager;
    char* argv[] = {shell.data(), dashC.data(), command.data(), nullptr};

    pid_t child = 0;
    const int spawned = posix_spawn(&child, shell.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[0]);
    if (spawned != 0) {
        close(pipeFds[1]);
        return false;
    }

    // A pager that quits early closes the pipe: stop writing, do not die of it.
    // Ctrl-C and Ctrl-\ belong to the pager while it runs, as with system(3).
    struct sigaction ignore {};
    struct sigaction previousPipe {
    }, previousInterrupt{}, previousQuit{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previousPipe);
    sigaction(SIGINT, &ignore, &previousInterrupt);
    sigaction(SIGQUIT, &ignore, &previousQuit);
    while (!text.empty()) {
        const ssize_t written = write(pipeFds[1], text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    close(pipeFds[1]);

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    sigaction(SIGPIPE, &previousPipe, nullptr);
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGQUIT, &previousQuit, nullptr);
    return true;
}

}  // namespace cli
