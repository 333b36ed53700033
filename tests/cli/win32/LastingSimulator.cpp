#include "cli/LastingSimulator.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/FsPath.h"
#include "platform/SimulatorProcess.h"
#include "win32/StandInSimulator.h"

// The stand-in fs9.exe, started without REDAZO_STAND_IN_RECORD, runs until the program
// that started it ends; it appends its start to the file REDAZO_STAND_IN_STARTS names.
struct LastingSimulator::SystemPart {
    std::string starts;
};

LastingSimulator::LastingSimulator(const TempDir& dir, const std::string& program)
    : system_(std::make_unique<SystemPart>()) {
    system_->starts = dir / "starts";
    PlaceStandInSimulator(program);
}

// The stand-ins end with the programs that started them; any fs9.exe that runs is the
// simulator to the next test, so this waits until they have gone (a minute at most).
LastingSimulator::~LastingSimulator() {
    if (Starts() == 0) {
        return;
    }
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (platform::RunningSimulator("") && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::vector<std::string> LastingSimulator::Environment() const {
    return {"REDAZO_STAND_IN_STARTS=" + system_->starts};
}

// The shell has made the process by the time its start returns, and Windows counts it
// among the running ones; the stand-in then records its start as soon as it runs.
void LastingSimulator::AwaitRunning() {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (Starts() == 0 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int LastingSimulator::Starts() const {
    if (!std::filesystem::exists(platform::FsPath(system_->starts))) {
        return 0;
    }
    const std::string lines = ReadBytes(system_->starts);
    return static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
}
