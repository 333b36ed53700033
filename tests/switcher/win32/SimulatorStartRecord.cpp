#include "switcher/SimulatorStartRecord.h"

#include <filesystem>

#include "platform/FsPath.h"
#include "win32/StandInSimulator.h"

struct SimulatorStartRecord::SystemPart {
    explicit SystemPart(const TempDir& dir) : record(dir) {}

    StandInRecord record;
};

SimulatorStartRecord::SimulatorStartRecord(const TempDir& dir)
    : system_(std::make_unique<SystemPart>(dir)) {}

SimulatorStartRecord::~SimulatorStartRecord() = default;

void SimulatorStartRecord::Place(const std::string& path) {
    PlaceStandInSimulator(path);
}

// The stand-in records its program file, command line and current folder: the first and
// the last line.
std::string SimulatorStartRecord::Recorded() const {
    const std::string recorded = system_->record.Recorded();
    const size_t first = recorded.find('\n');
    const size_t last = recorded.rfind('\n', recorded.size() - 2);
    if (first == std::string::npos || last == std::string::npos) {
        return recorded;
    }
    return recorded.substr(0, first + 1) + recorded.substr(last + 1);
}

std::string SimulatorStartRecord::Expected(const SampleTree& /*tree*/,
                                           const std::string& simulator) {
    return simulator + "\n" + platform::Utf8Path(std::filesystem::current_path()) + "\n";
}

bool SimulatorStartRecord::Started() const {
    return std::filesystem::exists(platform::FsPath(system_->record.record));
}

// Brackets, but not the name of an environment variable between two "%": the shell puts
// in its value.
const char* const SimulatorStartRecord::kAwkwardFolderName =
    "Flight Sim (9) 'x'; 100% & ^ \xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82";

// On Windows nothing to hold: the program is no program.
struct UnstartableSimulator::SystemPart {};

UnstartableSimulator::UnstartableSimulator(const SampleTree& tree) {
    WriteBytes(tree.Simulator(), "MZ");
}

UnstartableSimulator::~UnstartableSimulator() = default;

const char* const UnstartableSimulator::kReason = "ShellExecuteW: not a Windows program (code 11)";
const switcher::FailureKind UnstartableSimulator::kKind = switcher::FailureKind::Other;

std::string UnstartableSimulator::Command(const SampleTree& tree) {
    return tree.Simulator();
}

struct AlreadyRunningSimulator::SystemPart {
    explicit SystemPart(const SampleTree& tree) : process(tree.dir / "running\\fs9.exe") {}

    RunningStandInSimulator process;
};

AlreadyRunningSimulator::AlreadyRunningSimulator(const SampleTree& tree)
    : system_(std::make_unique<SystemPart>(tree)) {}

AlreadyRunningSimulator::~AlreadyRunningSimulator() = default;

int AlreadyRunningSimulator::pid() const {
    return system_->process.pid();
}
