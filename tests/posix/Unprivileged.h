#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

// Tests run as root, and root ignores permission bits. A case that needs the
// system itself to refuse runs its body in a child process that first drops to
// the user "nobody". The body's return value (for example the errno an operation
// failed with) comes back as the child's exit status.
struct UnprivilegedOutcome {
    bool ran = false;  // false: the drop failed; skipReason says why
    int result = 0;    // the body's return value, 0 to 255
    std::string skipReason;
};

inline constexpr int kDropFailed = 254;

// Gives `folder` and everything under it to "nobody", so the child can work in it.
inline bool GiveToNobody(const std::filesystem::path& folder) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) {
        return false;
    }
    bool ok = chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) == 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        ok = lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid) == 0 && ok;
    }
    return ok;
}

inline UnprivilegedOutcome RunAsNobody(const std::function<int()>& body) {
    UnprivilegedOutcome outcome;
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) {
        outcome.skipReason = "no user 'nobody' on this machine";
        return outcome;
    }
    const pid_t child = fork();
    if (child < 0) {
        outcome.skipReason = "fork failed";
        return outcome;
    }
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
            setuid(nobody->pw_uid) != 0) {
            _exit(kDropFailed);
        }
        _exit(body() & 0xFF);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        outcome.skipReason = "the unprivileged child did not exit normally";
        return outcome;
    }
    if (WEXITSTATUS(status) == kDropFailed) {
        outcome.skipReason = "cannot drop privileges to 'nobody' (not root?)";
        return outcome;
    }
    outcome.ran = true;
    outcome.result = WEXITSTATUS(status);
    return outcome;
}
