#pragma once

#include <optional>
#include <string>

#include "switcher/FailureCause.h"
#include "switcher/Folders.h"
#include "switcher/WindowInterface.h"

namespace platform {
class Status;
}  // namespace platform

namespace profile {
class ProfileDocument;
}  // namespace profile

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

// The running program's own environment. On Linux its real file (/proc/self/exe),
// and the Wine prefix it lies in, looked for along the path it was started by and
// then its real path; when it lies in none, WINEPREFIX, else ~/.wine. On Windows
// the program file (GetModuleFileNameW) and no prefix.
Environment CurrentEnvironment(const Invocation& invocation);

// The control-set switching core of the main window: its start-up handlers, the
// switch itself and the switch commands, talking to the window only through
// WindowInterface.
class Switcher {
  public:
    Switcher(WindowInterface& window, Environment environment);

    // Sets the three folders; shows 0x001 and requests the end when the
    // application-data folder cannot be read.
    void FormCreate();
    // Tests for the five files the program needs, in order, with their messages.
    void FormShow();

    // Puts control set `number` into force in "fs9.cfg": backup, write probe,
    // controls sections replaced in one safe write, splash picture. False when
    // the user declined to go on without a backup, the probe failed, the control
    // set could not be read or is not a text file (UTF-16, NUL bytes), or the new
    // settings could not be written; "fs9.cfg" then holds at most the probe key.
    bool ApplyControlSet(int number);

    // The id of a simulator running where this switcher works (in its Wine prefix
    // on Linux, anywhere on Windows), if any. The simulator rewrites "fs9.cfg" when
    // it closes, which would undo a switch made meanwhile.
    std::optional<int> RunningSimulator() const;

    // The click handlers of the three set buttons. While the simulator runs they
    // say so (0x009) and do nothing else. Otherwise they apply the set, then
    // report the failure, or start the simulator and request the end, or report
    // that the simulator is ready and move the focus to the exit button.
    void b_primaryClick();
    void b_secondaryClick();
    // `furtherSet` is the further-set button's Tag at the moment of the click.
    void b_anotherClick(int furtherSet);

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
    bool WriteProbePasses(const std::string& settingsFile, profile::ProfileDocument& settings);
    void RunSwitchCommand(int number);
    // Keeps why the switch failed.
    void Fail(const platform::Status& status);
    // A failure of `file` that is no system error: `failure` is its English line.
    void Fail(const std::string& file, FailureKind kind, std::string failure);

    WindowInterface& window_;
    Environment environment_;
    Folders folders_;
    std::string lastFailure_;
    std::optional<FailureCause> lastCause_;
};

}  // namespace switcher
