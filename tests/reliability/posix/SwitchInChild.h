#pragma once

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "reliability/CauseReport.h"
#include "switcher/RecordingPrompter.h"
#include "switcher/SampleTree.h"
#include "switcher/Switcher.h"

// Runs one switch in a child process, so that a case may limit the child (file
// size, user) without touching the test program, and so that a hang or a crash
// shows as such instead of stopping the suite.
struct SwitchOutcome {
    bool finished = false;  // the switch returned; false: see `trouble`
    std::string trouble;    // why it did not: signal, time-out, failed preparation
    bool skipped = false;   // the preparation could not drop privileges
    bool result = false;    // what ApplyControlSet returned
    int questions = 0;      // message boxes shown (the backup question)
    std::string failure;    // LastFailure()
    std::optional<switcher::FailureCause> cause;  // LastFailureCause()
    long growthKb = -1;  // how much the switch raised the peak resident memory; -1: unknown
};

// A line "<name>: <n> kB" of /proc/self/status, in kB; -1 when missing.
inline long StatusKb(const char* name) {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) {
        return -1;
    }
    char line[256];
    long value = -1;
    const size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            value = std::strtol(line + length + 1, nullptr, 10);
        }
    }
    std::fclose(status);
    return value;
}

// Starts the peak resident memory afresh from what is resident now (the child
// inherits the test program's memory); false when the system cannot.
inline bool ResetPeakMemory() {
    FILE* clear = std::fopen("/proc/self/clear_refs", "w");
    if (!clear) {
        return false;
    }
    const bool written = std::fputs("5", clear) >= 0;
    return std::fclose(clear) == 0 && written;
}

// Drops to the user "nobody"; false when that is impossible (not root).
inline bool DropToNobody() {
    const passwd* nobody = getpwnam("nobody");
    return nobody && setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 &&
           setuid(nobody->pw_uid) == 0;
}

// Limits the size of any file the child writes to `bytes`; a write past it
// fails with EFBIG instead of killing the child, as on a full disk.
inline bool LimitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

inline constexpr int kPrepareFailed = 253;
inline constexpr int kNotDropped = 252;

// `prepare` runs in the child before the switch; returning false ends the child
// as failed (or skipped, when `dropsPrivileges` says it failed to drop them).
inline SwitchOutcome SwitchInChild(const SampleTree& tree, int set, switcher::Answer answer,
                                   const std::function<bool()>& prepare = {},
                                   bool dropsPrivileges = false, unsigned timeoutSeconds = 120) {
    SwitchOutcome outcome;
    int channel[2];
    if (pipe(channel) != 0) {
        outcome.trouble = "pipe failed";
        return outcome;
    }
    std::fflush(stdout);  // or the child would print it again
    const pid_t child = fork();
    if (child < 0) {
        outcome.trouble = "fork failed";
        return outcome;
    }
    if (child == 0) {
        close(channel[0]);
        alarm(timeoutSeconds);
        if (prepare && !prepare()) {
            _exit(dropsPrivileges ? kNotDropped : kPrepareFailed);
        }
        RecordingPrompter prompter;
        prompter.answer = answer;
        switcher::Switcher core(prompter, tree.Environment());
        prompter.Note(core.FormCreate());
        const bool measured = ResetPeakMemory();
        const long before = StatusKb("VmRSS");
        const bool result = core.ApplyControlSet(set);
        const long peak = StatusKb("VmHWM");
        const long growth = measured && before >= 0 && peak >= 0 ? peak - before : -1;
        const std::string report = std::string(result ? "1" : "0") +
                                   static_cast<char>('0' + prompter.messages.size()) +
                                   std::to_string(growth) + "\n" + core.LastFailure() + '\0' +
                                   CauseReport(core.LastFailureCause());
        size_t sent = 0;
        while (sent < report.size()) {
            const ssize_t n = write(channel[1], report.data() + sent, report.size() - sent);
            if (n <= 0) {
                _exit(kPrepareFailed);
            }
            sent += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string report;
    char buffer[4096];
    ssize_t n;
    while ((n = read(channel[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        report.append(buffer, static_cast<size_t>(n > 0 ? n : 0));
    }
    close(channel[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        outcome.trouble = "wait failed";
        return outcome;
    }
    if (WIFSIGNALED(status)) {
        outcome.trouble = WTERMSIG(status) == SIGALRM
                              ? "no end within the time limit"
                              : "killed by signal " + std::to_string(WTERMSIG(status));
        return outcome;
    }
    if (WEXITSTATUS(status) == kNotDropped) {
        outcome.skipped = true;
        outcome.trouble = "cannot drop privileges to 'nobody' (not root?)";
        return outcome;
    }
    if (WEXITSTATUS(status) != 0 || report.size() < 2) {
        outcome.trouble = "the child failed with status " + std::to_string(WEXITSTATUS(status));
        return outcome;
    }
    outcome.finished = true;
    outcome.result = report[0] == '1';
    outcome.questions = report[1] - '0';
    const size_t lineEnd = report.find('\n');
    outcome.growthKb = std::strtol(report.c_str() + 2, nullptr, 10);
    const std::string failures = lineEnd == std::string::npos ? "" : report.substr(lineEnd + 1);
    const size_t separator = failures.find('\0');
    outcome.failure = failures.substr(0, separator);
    if (separator != std::string::npos) {
        outcome.cause = ReadCauseReport(std::string_view(failures).substr(separator + 1));
    }
    return outcome;
}
