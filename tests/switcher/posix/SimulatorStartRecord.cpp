#include "switcher/SimulatorStartRecord.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "posix/StandInSimulator.h"

namespace {

// For its lifetime, PATH starts with the folder bin of `dir`, which holds a stand-in
// `wine` when `wine` says so: it records into `record` (written whole, then renamed, so a
// reader never sees half of it). Without a stand-in, PATH holds nothing else, so no real
// wine is found.
class StandInWinePath {
  public:
    StandInWinePath(const TempDir& dir, const std::string& record, bool wine)
        : oldPath_(std::getenv("PATH")) {
        // The start goes by PATH alone: no WINE names a Wine of its own.
        if (const char* variable = std::getenv("WINE")) {
            oldWine_ = variable;
            unsetenv("WINE");
        }
        const std::string bin = dir / "bin";
        std::filesystem::create_directories(bin);
        if (wine) {
            WriteBytes(bin + "/wine",
                       "#!/bin/sh\n"
                       "{ for a in \"$@\"; do printf 'arg:%s\\n' \"$a\"; done\n"
                       "  printf 'prefix:%s\\n' \"$WINEPREFIX\"\n"
                       "  printf 'cwd:%s\\n' \"$(pwd)\"; } > '" +
                           record + ".tmp'\nmv '" + record + ".tmp' '" + record + "'\n");
            chmod((bin + "/wine").c_str(), 0755);
        }
        const std::string path = wine ? bin + ":" + oldPath_ : bin;
        setenv("PATH", path.c_str(), 1);
    }
    ~StandInWinePath() {
        setenv("PATH", oldPath_.c_str(), 1);
        if (oldWine_) {
            setenv("WINE", oldWine_->c_str(), 1);
        }
    }
    StandInWinePath(const StandInWinePath&) = delete;
    StandInWinePath& operator=(const StandInWinePath&) = delete;

  private:
    std::string oldPath_;
    std::optional<std::string> oldWine_;
};

}  // namespace

struct SimulatorStartRecord::SystemPart {
    explicit SystemPart(const TempDir& dir)
        : record(dir / "wine-record"), path(dir, record, /*wine=*/true) {}

    std::string record;
    StandInWinePath path;
};

SimulatorStartRecord::SimulatorStartRecord(const TempDir& dir)
    : system_(std::make_unique<SystemPart>(dir)) {}

SimulatorStartRecord::~SimulatorStartRecord() = default;

void SimulatorStartRecord::Place(const std::string& path) {
    WriteBytes(path, "MZ");
}

std::string SimulatorStartRecord::Recorded() const {
    for (int i = 0; i < 2000 && !Started(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Started() ? ReadBytes(system_->record) : "(wine never ran)";
}

std::string SimulatorStartRecord::Expected(const SampleTree& tree, const std::string& simulator) {
    return "arg:" + simulator + "\nprefix:" + tree.Prefix() +
           "\ncwd:" + std::filesystem::current_path().string() + "\n";
}

bool SimulatorStartRecord::Started() const {
    return std::filesystem::exists(system_->record);
}

const char* const SimulatorStartRecord::kAwkwardFolderName =
    "Flight Sim \"9\" 'x'; $HOME `id` \xd0\x9f\xd0\xb8\xd0\xbb\xd0\xbe\xd1\x82";

struct UnstartableSimulator::SystemPart {
    explicit SystemPart(const TempDir& dir) : noWine(dir, dir / "wine-record", /*wine=*/false) {}

    StandInWinePath noWine;
};

UnstartableSimulator::UnstartableSimulator(const SampleTree& tree)
    : system_(std::make_unique<SystemPart>(tree.dir)) {
    SimulatorStartRecord::Place(tree.Simulator());
}

UnstartableSimulator::~UnstartableSimulator() = default;

const char* const UnstartableSimulator::kReason = "wine: not found on PATH";
const switcher::FailureKind UnstartableSimulator::kKind = switcher::FailureKind::NotFound;

std::string UnstartableSimulator::Command(const SampleTree& tree) {
    return "wine " + tree.Simulator();
}

struct AlreadyRunningSimulator::SystemPart {
    explicit SystemPart(const SampleTree& tree) : process(tree.dir, tree.Prefix()) {}

    RunningStandInSimulator process;
};

AlreadyRunningSimulator::AlreadyRunningSimulator(const SampleTree& tree)
    : system_(std::make_unique<SystemPart>(tree)) {}

AlreadyRunningSimulator::~AlreadyRunningSimulator() = default;

int AlreadyRunningSimulator::pid() const {
    return system_->process.pid();
}
