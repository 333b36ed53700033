#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "switcher/BackupExchange.h"
#include "switcher/FailureCause.h"
#include "switcher/Folders.h"
#include "switcher/Prompter.h"
#include "switcher/SetSaving.h"
#include "switcher/SetSwitching.h"

namespace platform {
class FolderLock;
class Status;
}  // namespace platform

namespace switcher {

// Where the program runs: the program file and the Wine prefix (empty on Windows).
struct Environment {
    std::string programFile;
    std::string prefix;
};

// How the process was started, as its main() was given it.
struct Invocation {
    std::string argv0;  // the path or name it was started by; may be empty
};

// The running program's own environment. On Linux its file as the path it was started
// by names it (a symbolic link's path stays), else its real file (/proc/self/exe), and
// the Wine prefix it lies in, looked for along those two paths in turn; when it lies in
// none, WINEPREFIX, else ~/.wine. On Windows the program file (GetModuleFileNameW) and
// no prefix.
Environment CurrentEnvironment(const Invocation& invocation);

// What the start-up checks found; the window acts on it.
enum class StartupResult {
    Ready,          // everything the program needs is there
    End,            // the program cannot go on and ends (its message was shown)
    NoFurtherSets,  // "3.cfg" is missing: the further-set row has no sets to offer
};

// What a switch command did; the window acts on it.
enum class SwitchResult {
    SimulatorRunning,  // nothing was done: the simulator runs (0x009 was shown)
    Failed,            // the switch failed (its message was shown)
    SetInForce,        // the set is in force, there is no simulator to start ("готово" shown)
    SimulatorStarted,  // the set is in force and the simulator was started: the program ends
    // The set is in force but the simulator could not be started (0x013 was shown): the
    // program ends as after a start.
    SimulatorNotStarted,
    Busy,  // nothing was done: another switch of the folder runs (0x012 was shown)
};

// The control-set switching core: the start-up checks, the switch itself and the switch
// commands. It shows its messages through a Prompter and reports what happened by its
// results; it knows no window.
class Switcher {
  public:
    Switcher(Prompter& prompter, Environment environment);

    // Sets the three folders; shows 0x001 and returns End when the application-data
    // folder cannot be read.
    StartupResult FormCreate();
    // Tests for the five files the program needs, in order, with their messages.
    StartupResult FormShow();
    // After those checks: warns (0x016) when the simulator's start is known to fail, its
    // Wine having no 32-bit part while the simulator or the prefix needs one
    // (platform::CheckStartArchitecture). Silent when that cannot be told, when fs9.exe is
    // missing (no start is made), and on Windows. The program goes on either way.
    void CheckSimulatorStart();

    // Puts control set `number` into force in "fs9.cfg": backup, write probe,
    // controls sections replaced in one safe write, splash picture. False when
    // the user declined to go on without a backup, the probe failed, the control
    // set could not be read or is not a text file (UTF-16, NUL bytes), or the new
    // settings could not be written; "fs9.cfg" then holds at most the probe key.
    // A missing set is applied as one without sections.
    bool ApplyControlSet(int number);

    // The id of a simulator running where this switcher works (in its Wine prefix
    // on Linux, anywhere on Windows), if any. The simulator rewrites "fs9.cfg" when
    // it closes, which would undo a switch made meanwhile.
    std::optional<int> RunningSimulator() const;

    // The switch commands of the three set buttons. While the simulator runs they
    // say so (0x009) and do nothing else. Otherwise they apply the set, then
    // report the failure, or start the simulator (the program then ends; a start that
    // cannot be made is told by 0x013 first), or report that the simulator is ready.
    SwitchResult b_primaryClick();
    SwitchResult b_secondaryClick();
    // `furtherSet` is the further-set button's Tag at the moment of the click.
    SwitchResult b_anotherClick(int furtherSet);
    // The switch command of the program started with set `number` on its command line: the
    // set's button's, but a set whose file is not there (a command line can name any) is
    // told as a check tells it (0x00F), and nothing is written.
    SwitchResult CommandLineSwitch(int number);
    // What those three call once the simulator's command runs, before it is watched (see
    // SwitchOptions::onSimulatorRunning).
    void SetOnSimulatorRunning(std::function<void()> onRunning) {
        onSimulatorRunning_ = std::move(onRunning);
    }

    // The commands of the buttons' popup menus. Each shows its own messages, the outcome
    // included, and leaves the window as it is.
    //
    // Saves the controls sections of "fs9.cfg" as set `number`; true when the set was
    // written.
    bool SaveControlSet(int number);
    // Saves them as the lowest set from 3 to 10 that has no file; its number when written.
    std::optional<int> SaveAsNewSet();
    // Tells whether set `number` would be applied in full.
    void CheckControlSet(int number);
    // Exchanges "fs9.cfg" and "fs9.backup", undoing the last switch.
    void RestoreBackup();

    // What those commands and redazo-cli's apply, save and restore do, reported instead of
    // shown.
    //
    // Switches to set `number` as the options say: takes the lock, refuses while the
    // simulator runs, applies the set (ApplyControlSet) and starts the simulator.
    SwitchOutcome SwitchSet(int number, const SwitchOptions& options);
    // Saves the controls sections of "fs9.cfg", each line as it stands (MakeSavedSet), as
    // set `number`, the file replaced whole. "fs9.cfg" is read before the simulator is
    // looked for, and both checks come before the set's own.
    SaveOutcome SaveSet(int number, const SaveOptions& options);
    // The same as the lowest set from 3 to 10 that has no file, chosen with the lock held.
    SaveOutcome SaveNewSet(const SaveOptions& options);
    // Exchanges "fs9.cfg" and "fs9.backup" (platform::ExchangeFiles), unless the simulator
    // runs or there is no backup.
    RestoreOutcome ExchangeWithBackup(bool evenWhileSimulatorRuns);

    // Switches, saves and restores of one settings folder run one at a time, across
    // processes: each takes the folder's lock (platform::FolderLock) before it looks for a
    // running simulator and keeps it to its end, the simulator's start and its questions
    // included.
    //
    // How long to wait for a lock that another holds (at first none, as the window does
    // not wait), and what to call, once, when the wait begins.
    void SetPatience(std::chrono::milliseconds patience, std::function<void()> onWait = {});
    // Takes the lock of the settings folder into `lock`, waiting as SetPatience says. False
    // when another kept it all that time. A lock that cannot be made (no such folder) is
    // no reason to stop: true, with `lock` not held, and the work then meets what is wrong.
    bool TakeLock(platform::FolderLock& lock);

    // Why the last ApplyControlSet failed, naming the file and the reason
    // ("<folder>/fs9.cfg: read-only"); empty when nothing failed. A backup that
    // could not be made is told here too when the user went on without it.
    const std::string& LastFailure() const { return lastFailure_; }
    // The same failure as the window tells it: the file, the kind of reason and the
    // system's error; none when nothing failed.
    const std::optional<FailureCause>& LastFailureCause() const { return lastCause_; }

    const Folders& folders() const { return folders_; }
    const Environment& environment() const { return environment_; }

  private:
    // SwitchSet with the window's options, or those given, its outcome shown.
    SwitchResult RunSwitchCommand(int number, SwitchOptions options = {});
    // ApplyControlSet as the options say, telling `outcome` what it did along the way.
    bool ApplySet(int number, const SwitchOptions& options, SwitchOutcome& outcome);
    // Options of the window's saves: the pilot is asked before a set is replaced (0x00C).
    SaveOptions AskingSaveOptions();
    // SaveSet with the lock held.
    SaveOutcome SaveHoldingLock(int number, const SaveOptions& options);
    // Keeps `failure` as the last switch's (Ok: none).
    void KeepFailure(const platform::Status& failure);

    Prompter& prompter_;
    Environment environment_;
    Folders folders_;
    std::string lastFailure_;
    std::optional<FailureCause> lastCause_;
    std::chrono::milliseconds patience_{0};
    std::function<void()> onWait_;
    std::function<void()> onSimulatorRunning_;
};

}  // namespace switcher
