#pragma once

#include <memory>
#include <string>

#include "TempDir.h"
#include "switcher/FailureCause.h"
#include "switcher/SampleTree.h"

// How the tests see the switch start the simulator, for the lifetime of the object. On
// Linux the switch starts it through Wine: a stand-in `wine` lies first on PATH and
// records its arguments, WINEPREFIX and working folder, one per line; the simulator
// itself needs only to exist. On Windows it starts it through the shell: the simulator's
// program is a copy of our stand-in fs9.exe, which records how it was started and ends.
class SimulatorStartRecord {
  public:
    // The record lies in `dir`.
    explicit SimulatorStartRecord(const TempDir& dir);
    ~SimulatorStartRecord();
    SimulatorStartRecord(const SimulatorStartRecord&) = delete;
    SimulatorStartRecord& operator=(const SimulatorStartRecord&) = delete;

    // Makes `path` (with its folders) the simulator's program.
    static void Place(const std::string& path);

    // How the simulator was started; waits for a started stand-in to write it.
    std::string Recorded() const;
    // What Recorded() gives when the switch started `simulator` of `tree` as it should: in
    // our own current folder (on Linux through wine in the tree's prefix).
    static std::string Expected(const SampleTree& tree, const std::string& simulator);
    bool Started() const;

    // A simulator folder named with spaces, quotes, shell characters and Cyrillic letters
    // (UTF-8), as awkward as this system's names can be.
    static const char* const kAwkwardFolderName;

  private:
    struct SystemPart;
    std::unique_ptr<SystemPart> system_;
};

// A simulator that cannot be started: its fs9.exe is there, but on Linux there is no wine
// on PATH, and on Windows it is no program.
class UnstartableSimulator {
  public:
    explicit UnstartableSimulator(const SampleTree& tree);
    ~UnstartableSimulator();
    UnstartableSimulator(const UnstartableSimulator&) = delete;
    UnstartableSimulator& operator=(const UnstartableSimulator&) = delete;

    // Why the switch cannot start it, the kind of that reason, and the command it tried.
    static const char* const kReason;
    static const switcher::FailureKind kKind;
    static std::string Command(const SampleTree& tree);

  private:
    struct SystemPart;
    std::unique_ptr<SystemPart> system_;
};

// A simulator already running where the tree's switch looks for one, ended when the object
// goes: on Linux a process named fs9.exe with the tree's prefix as its WINEPREFIX, on
// Windows a copy of the stand-in started from a folder of the tree's own. Make it before
// any SimulatorStartRecord: on Windows one started while that lives would only record its
// start and end.
class AlreadyRunningSimulator {
  public:
    explicit AlreadyRunningSimulator(const SampleTree& tree);
    ~AlreadyRunningSimulator();
    AlreadyRunningSimulator(const AlreadyRunningSimulator&) = delete;
    AlreadyRunningSimulator& operator=(const AlreadyRunningSimulator&) = delete;

    // Its process id; not positive when it could not be started.
    int pid() const;

  private:
    struct SystemPart;
    std::unique_ptr<SystemPart> system_;
};
