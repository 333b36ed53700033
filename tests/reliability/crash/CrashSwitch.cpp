// A switch that can be stopped dead: runs ApplyControlSet once, as the program
// does, with a test hook that kills the process with SIGKILL at a chosen hit of
// a chosen point of the file-writing code. Used by the crash tests only.
//
//   crash-switch <program file> <Wine prefix> <set number>
//
// REDAZO_CRASH_POINT / REDAZO_CRASH_HIT: the point ("replace.block-written", ...)
// and which of its hits (1 = the first) kills the process.
// REDAZO_CRASH_TRACE: a file that gets one line "<point> <path>" per hit, so a
// run without a kill lists every point a switch passes.
// Exit status: 0 when the switch returned true, 1 when it returned false (the
// reason on standard error), 2 on a wrong command line.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/TestHook.h"
#include "switcher/Switcher.h"

namespace {

const char* crashPoint = nullptr;
long crashHit = 0;
long hits = 0;
FILE* trace = nullptr;

int Hook(const char* point, const std::string& path) {
    if (trace) {
        std::fprintf(trace, "%s %s\n", point, path.c_str());
        std::fflush(trace);
    }
    if (crashPoint && std::strcmp(point, crashPoint) == 0 && ++hits == crashHit) {
        raise(SIGKILL);
    }
    return 0;
}

// Answers No to the backup question, as the cautious pilot does.
class QuietWindow : public switcher::WindowInterface {
  public:
    switcher::Answer ShowMessage(const switcher::Message&) override { return switcher::Answer::No; }
    void RequestEnd() override {}
    void SwitchOffFurtherSetRow() override {}
    void SetAnotherText(const std::string&) override {}
    void FocusQuitButton() override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: crash-switch <program file> <prefix> <set>\n");
        return 2;
    }
    crashPoint = std::getenv("REDAZO_CRASH_POINT");
    if (const char* hit = std::getenv("REDAZO_CRASH_HIT")) {
        crashHit = std::strtol(hit, nullptr, 10);
    }
    if (const char* path = std::getenv("REDAZO_CRASH_TRACE")) {
        trace = std::fopen(path, "w");
    }
    platform::SetTestHook(Hook);

    QuietWindow window;
    switcher::Switcher core(window, switcher::Environment{argv[1], argv[2]});
    core.FormCreate();
    const bool result = core.ApplyControlSet(std::atoi(argv[3]));
    if (!result) {
        std::fprintf(stderr, "%s\n", core.LastFailure().c_str());
    }
    return result ? 0 : 1;
}
