#pragma once

// This system's record of the simulator's start; both systems give SimulatorStartRecord
// (Place(path), Recorded(), Expected(tree, simulator), Started(), kAwkwardFolderName),
// UnstartableSimulator (a simulator the switch cannot start, and kReason, why) and
// AlreadyRunningSimulator(tree) (a simulator running where the tree's switch looks for
// one, until the object goes; pid()).

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/FsPath.h"
#include "switcher/SampleTree.h"
#include "win32/StandInSimulator.h"

// How the tests see the switch start the simulator on Windows: through the shell. The
// simulator's program is a copy of our stand-in fs9.exe, which, while the object lives,
// records how it was started and ends.
class SimulatorStartRecord {
  public:
    explicit SimulatorStartRecord(const TempDir& dir) : record_(dir) {}

    // Makes `path` (with its folders) the simulator's program.
    static void Place(const std::string& path) { PlaceStandInSimulator(path); }

    // The program file the simulator ran from and its current folder, one a line; waits
    // for a started stand-in to write them.
    std::string Recorded() const {
        const std::string recorded = record_.Recorded();
        const size_t first = recorded.find('\n');
        const size_t last = recorded.rfind('\n', recorded.size() - 2);
        if (first == std::string::npos || last == std::string::npos) {
            return recorded;
        }
        return recorded.substr(0, first + 1) + recorded.substr(last + 1);
    }
    // What Recorded() gives when the switch started `simulator` as it should: in our own
    // current folder.
    static std::string Expected(const SampleTree& /*tree*/, const std::string& simulator) {
        return simulator + "\n" + platform::Utf8Path(std::filesystem::current_path()) + "\n";
    }
    bool Started() const { return std::filesystem::exists(platform::FsPath(record_.record)); }

    // A simulator folder named with spaces, brackets, quotes, shell characters and
    // Cyrillic letters. (Not the name of an environment variable between two "%": the
    // shell puts in its value.)
    static constexpr const char* kAwkwardFolderName =
        "Flight Sim (9) 'x'; 100% & ^ \xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82";

  private:
    StandInRecord record_;
};

// A simulator that cannot be started: its fs9.exe is no program.
class UnstartableSimulator {
  public:
    explicit UnstartableSimulator(const SampleTree& tree) { WriteBytes(tree.Simulator(), "MZ"); }
    // Why the switch cannot start it.
    static constexpr const char* kReason = "ShellExecuteW: not a Windows program (code 11)";
};

// A simulator already running: a copy of the stand-in started from a folder of the tree's
// own, ended when the object goes. Make it before any SimulatorStartRecord: one started while
// that lives would only record its start and end.
class AlreadyRunningSimulator {
  public:
    explicit AlreadyRunningSimulator(const SampleTree& tree)
        : process_(tree.dir / "running\\fs9.exe") {}

    // Its process id; 0 when it could not be started.
    int pid() const { return process_.pid(); }

  private:
    RunningStandInSimulator process_;
};
