#pragma once

#include <cerrno>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "TempDir.h"
#include "reliability/CauseReport.h"
#include "reliability/ChildRegistry.h"
#include "switcher/SampleTree.h"
#include "switcher/Switcher.h"
#include "win32/ChildWithin.h"

// Runs one switch in a child process (crash-switch), so that a hang or a crash
// shows as such instead of stopping the suite, and so that the platform's test
// hook can refuse its writes as a full disk or a refusing folder would.
struct SwitchOutcome {
    bool finished = false;                        // the switch returned; false: see `trouble`
    std::string trouble;                          // why it did not: exit status, time-out
    bool result = false;                          // what ApplyControlSet returned
    int questions = 0;                            // message boxes shown (the backup question)
    std::string failure;                          // LastFailure()
    std::optional<switcher::FailureCause> cause;  // LastFailureCause()
};

// Writes that fail in the child: every hit of the hook point `point`, from the
// whole-file write number `fromWrite` on (1: the backup, 2 and 3: the probe, 4:
// the save, 5: the copy that keeps the splash picture's original, 6: the splash
// copy), fails with `error`. No point: none fails.
struct RefusedWrites {
    std::string point;
    int fromWrite = 1;
    int error = 0;
};
// A full disk: no block of a file gets written.
inline RefusedWrites FullDiskFrom(int write) {
    return {"replace.block-written", write, ENOSPC};
}
// A folder that takes no new file, as a read-only one does on Linux.
inline RefusedWrites RefusingFolders() {
    return {"replace.tempfile-created", 1, EACCES};
}

inline SwitchOutcome SwitchInChild(const SampleTree& tree, int set, switcher::Answer answer,
                                   const RefusedWrites& refused = {},
                                   unsigned timeoutSeconds = 120) {
    SwitchOutcome outcome;
    TempDir scratch;
    const std::string report = scratch / "report";
    const ChildRegistry registry(tree);
    std::vector<std::pair<std::string, std::string>> variables = registry.Variables();
    variables.emplace_back("REDAZO_SWITCH_REPORT", report);
    variables.emplace_back("REDAZO_SWITCH_ANSWER", answer == switcher::Answer::Yes ? "yes" : "no");
    if (!refused.point.empty()) {
        variables.emplace_back("REDAZO_FAIL_POINT", refused.point);
        variables.emplace_back("REDAZO_FAIL_FROM_WRITE", std::to_string(refused.fromWrite));
        variables.emplace_back("REDAZO_FAIL_ERRNO", std::to_string(refused.error));
    }
    bool timedOut = false;
    const ChildEnd end =
        RunChildWithin(REDAZO_CRASH_SWITCH_PATH,
                       {tree.Environment().programFile, tree.Prefix(), std::to_string(set)},
                       variables, timeoutSeconds * 1000ul, &timedOut);
    if (timedOut) {
        outcome.trouble = "no end within the time limit";
        return outcome;
    }
    if (!end.exited || (end.status != 0 && end.status != 1)) {
        outcome.trouble = "the child failed with status " + std::to_string(end.status);
        return outcome;
    }
    std::string text;
    try {
        text = ReadBytes(report);
    } catch (const std::exception&) {
        outcome.trouble = "the child left no report";
        return outcome;
    }
    const size_t lineEnd = text.find('\n');
    if (text.size() < 2 || lineEnd == std::string::npos) {
        outcome.trouble = "the child's report is cut short";
        return outcome;
    }
    outcome.finished = true;
    outcome.result = text[0] == '1';
    outcome.questions = std::stoi(text.substr(1, lineEnd - 1));
    const std::string failures = text.substr(lineEnd + 1);
    const size_t separator = failures.find('\0');
    outcome.failure = failures.substr(0, separator);
    if (separator != std::string::npos) {
        outcome.cause = ReadCauseReport(std::string_view(failures).substr(separator + 1));
    }
    return outcome;
}
