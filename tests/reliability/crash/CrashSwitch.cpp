// A switch that can be stopped dead or made to fail at chosen points of the
// file-writing code: runs ApplyControlSet once, as the program does. Used by the
// reliability tests, which run it as a child process.
//
//   crash-switch <program file> <Wine prefix> <set number>
//
// REDAZO_CRASH_POINT / REDAZO_CRASH_HIT: the point ("replace.block-written", ...)
// and which of its hits (1 = the first) ends the process at once (ChildSetup.h).
// REDAZO_CRASH_TRACE: a file that gets one line "<point> <path>" per hit, so a
// run without a kill lists every point a switch passes.
// REDAZO_FAIL_POINT / REDAZO_FAIL_FROM_WRITE / REDAZO_FAIL_ERRNO: every hit of
// the point, from the given write of a file on (each whole-file write passes
// "replace.open-target" once; 1 = the first), fails with the errno value: a
// full disk is ENOSPC at "replace.block-written", a folder that takes no new
// file EACCES at "replace.tempfile-created".
// REDAZO_SWITCH_ANSWER: "yes" answers Yes to the backup question; else No, as
// the cautious pilot does.
// REDAZO_SWITCH_REPORT: a file that gets the outcome: "<1 or 0><questions
// asked>\n<LastFailure>\0<LastFailureCause>" (CauseReport.h).
// REDAZO_SWITCH_HKCU (Windows): the registry key that stands in for the user's.
// Exit status: 0 when the switch returned true, 1 when it returned false (the
// reason on standard error), 2 on a wrong command line or a failed preparation.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/FsPath.h"
#include "platform/TestHook.h"
#include "reliability/CauseReport.h"
#include "reliability/crash/ChildSetup.h"
#include "switcher/Switcher.h"

namespace {

std::string crashPoint;
long crashHit = 0;
long crashHits = 0;
std::string failPoint;
long failFromWrite = 0;
int failErrno = 0;
long writes = 0;
std::ofstream trace;

int Hook(const char* point, const std::string& path) {
    if (trace.is_open()) {
        trace << point << ' ' << path << '\n' << std::flush;
    }
    if (std::strcmp(point, "replace.open-target") == 0) {
        ++writes;
    }
    if (!crashPoint.empty() && crashPoint == point && ++crashHits == crashHit) {
        KillThisProcess();
    }
    if (!failPoint.empty() && failPoint == point && writes >= failFromWrite) {
        return failErrno;
    }
    return 0;
}

// Answers the backup question as told, and counts the messages.
class CountingPrompter : public switcher::Prompter {
  public:
    explicit CountingPrompter(switcher::Answer answer) : answer_(answer) {}
    switcher::Answer ShowMessage(const switcher::Message&) override {
        ++messages;
        return answer_;
    }

    int messages = 0;

  private:
    switcher::Answer answer_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: crash-switch <program file> <prefix> <set>\n");
        return 2;
    }
    crashPoint = Variable("REDAZO_CRASH_POINT");
    crashHit = std::strtol(Variable("REDAZO_CRASH_HIT").c_str(), nullptr, 10);
    failPoint = Variable("REDAZO_FAIL_POINT");
    failFromWrite = std::strtol(Variable("REDAZO_FAIL_FROM_WRITE").c_str(), nullptr, 10);
    failErrno = static_cast<int>(std::strtol(Variable("REDAZO_FAIL_ERRNO").c_str(), nullptr, 10));
    if (const std::string path = Variable("REDAZO_CRASH_TRACE"); !path.empty()) {
        trace.open(platform::FsPath(path), std::ios::binary);
    }
    if (!UseRegistryOfTheTest()) {
        std::fprintf(stderr, "crash-switch: cannot use the test's registry key\n");
        return 2;
    }
    platform::SetTestHook(Hook);

    CountingPrompter prompter(Variable("REDAZO_SWITCH_ANSWER") == "yes" ? switcher::Answer::Yes
                                                                        : switcher::Answer::No);
    switcher::Switcher core(prompter, switcher::Environment{argv[1], argv[2]});
    core.FormCreate();
    const bool result = core.ApplyControlSet(std::atoi(argv[3]));
    if (!result) {
        std::fprintf(stderr, "%s\n", core.LastFailure().c_str());
    }
    if (const std::string path = Variable("REDAZO_SWITCH_REPORT"); !path.empty()) {
        std::ofstream report(platform::FsPath(path), std::ios::binary);
        report << (result ? '1' : '0') << prompter.messages << '\n'
               << core.LastFailure() << '\0' << CauseReport(core.LastFailureCause());
        if (!report.flush()) {
            return 2;
        }
    }
    return result ? 0 : 1;
}
