#pragma once

// This system's record of the simulator's start; both systems give SimulatorStartRecord
// (Place(path), Recorded(), Expected(tree, simulator), Started(), kAwkwardFolderName),
// UnstartableSimulator (a simulator the switch cannot start, and kReason, why) and
// AlreadyRunningSimulator(tree) (a simulator running where the tree's switch looks for
// one, until the object goes; pid()).

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "TempDir.h"
#include "posix/StandInSimulator.h"
#include "switcher/SampleTree.h"

// How the tests see the switch start the simulator on Linux: through Wine. For the
// lifetime of the object a stand-in `wine` lies first on PATH; it records its
// arguments, WINEPREFIX and working folder, one per line (written whole, then renamed,
// so a reader never sees half of it). The simulator itself needs only to exist.
class SimulatorStartRecord {
  public:
    explicit SimulatorStartRecord(const TempDir& dir, bool wine = true)
        : record_(dir / "wine-record"), oldPath_(std::getenv("PATH")) {
        const std::string bin = dir / "bin";
        std::filesystem::create_directories(bin);
        if (wine) {
            WriteBytes(bin + "/wine",
                       "#!/bin/sh\n"
                       "{ for a in \"$@\"; do printf 'arg:%s\\n' \"$a\"; done\n"
                       "  printf 'prefix:%s\\n' \"$WINEPREFIX\"\n"
                       "  printf 'cwd:%s\\n' \"$(pwd)\"; } > '" +
                           record_ + ".tmp'\nmv '" + record_ + ".tmp' '" + record_ + "'\n");
            chmod((bin + "/wine").c_str(), 0755);
        }
        // Without a stand-in, PATH holds nothing else, so no real wine is found.
        const std::string path = wine ? bin + ":" + oldPath_ : bin;
        setenv("PATH", path.c_str(), 1);
    }
    ~SimulatorStartRecord() { setenv("PATH", oldPath_.c_str(), 1); }
    SimulatorStartRecord(const SimulatorStartRecord&) = delete;
    SimulatorStartRecord& operator=(const SimulatorStartRecord&) = delete;

    // Makes `path` (with its folders) the simulator's program.
    static void Place(const std::string& path) { WriteBytes(path, "MZ"); }

    // How the simulator was started; waits for the detached stand-in to finish.
    std::string Recorded() const {
        for (int i = 0; i < 2000 && !Started(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return Started() ? ReadBytes(record_) : "(wine never ran)";
    }
    // What Recorded() gives when the switch started `simulator` of `tree` as it should:
    // through wine in the tree's prefix, in our own current folder.
    static std::string Expected(const SampleTree& tree, const std::string& simulator) {
        return "arg:" + simulator + "\nprefix:" + tree.Prefix() +
               "\ncwd:" + std::filesystem::current_path().string() + "\n";
    }
    bool Started() const { return std::filesystem::exists(record_); }

    // A simulator folder named with spaces, quotes, shell characters and Cyrillic (UTF-8).
    static constexpr const char* kAwkwardFolderName =
        "Flight Sim \"9\" 'x'; $HOME `id` \xd0\x9f\xd0\xb8\xd0\xbb\xd0\xbe\xd1\x82";

  private:
    std::string record_;
    std::string oldPath_;
};

// A simulator that cannot be started: its fs9.exe is there, but there is no wine on PATH.
class UnstartableSimulator {
  public:
    explicit UnstartableSimulator(const SampleTree& tree) : noWine_(tree.dir, /*wine=*/false) {
        SimulatorStartRecord::Place(tree.Simulator());
    }
    // Why the switch cannot start it.
    static constexpr const char* kReason = "wine: not found on PATH";

  private:
    SimulatorStartRecord noWine_;
};

// A simulator already running in the tree's Wine prefix: a process named fs9.exe with
// that prefix as its WINEPREFIX, ended when the object goes.
class AlreadyRunningSimulator {
  public:
    explicit AlreadyRunningSimulator(const SampleTree& tree) : process_(tree.dir, tree.Prefix()) {}

    // Its process id; not positive when it could not be started.
    int pid() const { return process_.pid(); }

  private:
    RunningStandInSimulator process_;
};
