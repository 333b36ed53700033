#include "cli/LastingSimulator.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

// The stand-in `wine` is a shell script; the shell runs as long as it does, with the
// simulator's program among its arguments. It appends its arguments to `starts`, says on
// the FIFO `up` that it runs, then waits for the FIFO `end` to be opened and closed. Each
// wait ends after five minutes at most, should the test have gone without ending it.
struct LastingSimulator::SystemPart {
    std::string bin;
    std::string starts;
    std::string up;
    std::string end;
    bool running = false;
};

LastingSimulator::LastingSimulator(const TempDir& dir, const std::string& program)
    : system_(std::make_unique<SystemPart>()) {
    // The program needs only to be there: wine is what runs.
    WriteBytes(program, "MZ");
    system_->bin = dir / "lasting-bin";
    system_->starts = dir / "starts";
    system_->up = dir / "up";
    system_->end = dir / "end";
    std::filesystem::create_directories(system_->bin);
    if (mkfifo(system_->up.c_str(), 0600) != 0 || mkfifo(system_->end.c_str(), 0600) != 0) {
        throw std::runtime_error("cannot make the stand-in's FIFOs");
    }
    WriteBytes(system_->bin + "/wine",
               "#!/bin/sh\n"
               "printf '%s\\n' \"$*\" >> '" +
                   system_->starts +
                   "'\n"
                   "timeout 300 sh -c 'echo up > \"$1\"' sh '" +
                   system_->up +
                   "'\n"
                   "timeout 300 cat '" +
                   system_->end + "' > /dev/null\n");
    chmod((system_->bin + "/wine").c_str(), 0755);
}

LastingSimulator::~LastingSimulator() {
    if (!system_->running) {
        // A stand-in waiting to say it runs: let it say so.
        const int up = open(system_->up.c_str(), O_RDONLY | O_NONBLOCK);
        if (up >= 0) {
            close(up);
        }
    }
    // Ends a stand-in that runs. Opened without waiting: no stand-in is there to end when
    // none waits for it.
    const int end = open(system_->end.c_str(), system_->running ? O_WRONLY : O_WRONLY | O_NONBLOCK);
    if (end >= 0) {
        close(end);
    }
}

std::vector<std::string> LastingSimulator::Environment() const {
    const char* path = std::getenv("PATH");
    return {"PATH=" + system_->bin + ":" + (path ? path : "/usr/bin:/bin")};
}

void LastingSimulator::AwaitRunning() {
    // Its line comes once the shell runs the script, with its arguments in place.
    const int up = open(system_->up.c_str(), O_RDONLY);
    char line[8];
    if (up >= 0) {
        system_->running = read(up, line, sizeof line) > 0;
        close(up);
    }
}

int LastingSimulator::Starts() const {
    if (!std::filesystem::exists(system_->starts)) {
        return 0;
    }
    const std::string lines = ReadBytes(system_->starts);
    return static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
}
