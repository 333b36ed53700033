/*
 * Runs a program in a forked child with extra environment variables, waits for it, and reports
 * whether it exited and with what status, or which signal ended it; KilledDead picks out a death
 * by SIGKILL.
 */
#include "ChildProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

ChildEnd RunChild(const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::pair<std::string, std::string>>& variables) {
    std::fflush(stdout);  // or the child would print it again
    const pid_t child = fork();
    if (child < 0) {
        return {false, -1};
    }
    if (child == 0) {
        for (const auto& [name, value] : variables) {
            setenv(name.c_str(), value.c_str(), 1);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        // execv returns only on failure. The child then leaves at once with 127 through _exit,
        // which skips the atexit handlers and stdio buffers it copied from the parent.
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        return {false, -1};
    }
    if (WIFSIGNALED(status)) {
        return {false, WTERMSIG(status)};
    }
    return {true, WEXITSTATUS(status)};
}

bool KilledDead(const ChildEnd& end) {
    return !end.exited && end.status == SIGKILL;
}
