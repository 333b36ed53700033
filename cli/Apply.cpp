/*
 * Runs one set switch for the command line and turns its outcome into messages and an exit code.
 * Apply builds the switch options from the arguments and hands them to the session's core. Busy,
 * Missing, SimulatorRunning and Failed outcomes return early with their own report. The other four
 * results first go through SayApplied for the backup, set, fit and splash lines. After that, a
 * missing or unstarted simulator still ends in kFailed, and a started one adds its resolved path.
 */
#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/FitProblems.h"
#include "cli/LockWait.h"
#include "platform/PathResolver.h"
#include "switcher/Folders.h"
#include "switcher/Messages.h"

namespace cli {

namespace {

// What the switch did along the way to a set in force: the backup, the set, the fit and
// the splash picture.
void SayApplied(Session& session, const switcher::SwitchOutcome& outcome, Output& output) {
    using Splash = switcher::SwitchOutcome::Splash;
    const switcher::Folders& folders = session.Folders();
    // A missing backup only warns here: SayApplied runs after Apply has returned on Failed, so a
    // switch that got this far went on without the backup.
    if (!outcome.backup) {
        output.Warning("no backup was made: " + outcome.backup.message());
    } else {
        output.out << "backup: " << switcher::BackupFile(folders) << '\n';
    }
    output.out << "applied: " << switcher::ControlSetFile(folders, outcome.set) << " -> "
               << switcher::SettingsFile(folders) << '\n';
    WarnAboutFit(outcome.fit, outcome.set, output);

    const std::string splash = switcher::SplashPicture(folders);
    if (outcome.originalSplashKept) {
        output.out << "kept: " << splash << " -> " << switcher::OriginalSplashPicture(folders)
                   << '\n';
    }
    // Splash::None adds no line, and each of the other cases adds exactly one line.
    switch (outcome.splash) {
        case Splash::None:
            break;
        case Splash::Shown:
            output.out << "splash: " << switcher::SetPicture(folders, outcome.set) << " -> "
                       << splash << '\n';
            break;
        case Splash::OriginalNotKept:
            output.Warning("the splash picture " + splash +
                           " was left as it was: it could not be kept as " +
                           switcher::OriginalSplashPicture(folders));
            break;
        case Splash::NotReplaced:
            output.Warning("the splash picture " + splash + " could not be replaced");
            break;
    }
}

}  // namespace

int Apply(Session& session, const Arguments& arguments, Output& output) {
    using Result = switcher::SwitchOutcome::Result;
    switcher::SwitchOptions options;
    options.startSimulator = arguments.launch;
    options.evenWhileSimulatorRuns = arguments.force;
    // GoOn lets the switch proceed when the backup cannot be made; Stop, the default, makes that a
    // Failed outcome with nothing changed.
    options.withoutBackup = arguments.withoutBackup ? switcher::SwitchOptions::WithoutBackup::GoOn
                                                    : switcher::SwitchOptions::WithoutBackup::Stop;
    // The window never switches without "fs9.cfg" or with a set that is not there: it ends
    // at start without the one and offers only sets it finds.
    options.refuseMissingFiles = true;
    const switcher::SwitchOutcome outcome = session.Core().SwitchSet(arguments.set, options);

    switch (outcome.result) {
        case Result::Missing:
            output.Error(outcome.failure.message());
            return kFailed;
        case Result::Busy:
            // A Busy outcome is reported by the lock-wait code, given the settings folder and the
            // session's patience.
            return SayGaveUp(session.Folders().SettingsDir, session.Patience(), output);
        case Result::SimulatorRunning:
            return SaySimulatorRuns(session, outcome.simulator, output);
        case Result::Failed:
            // On Failed, a false backup means the backup step itself failed. Otherwise the set
            // step failed after a backup was made.
            if (!outcome.backup) {
                output.Error("cannot make the backup: " + outcome.failure.message() +
                             "; nothing was changed (--without-backup goes on without it)");
            } else {
                output.Error("set " + switcher::NumberText(outcome.set) +
                             " not applied: " + outcome.failure.message());
            }
            return kFailed;
        case Result::SetInForce:
        case Result::SimulatorMissing:
        case Result::SimulatorStarted:
        case Result::SimulatorNotStarted:
            break;
    }

    // These results still put the set in force, so what was applied is reported even when the
    // simulator part then fails with kFailed.
    SayApplied(session, outcome, output);
    if (outcome.result == Result::SimulatorMissing) {
        output.Error(outcome.failure.message() + "; the simulator was not started");
        return kFailed;
    }
    if (outcome.result == Result::SimulatorNotStarted) {
        const std::string& lines = outcome.start.output;
        output.Error("cannot start the simulator (" + outcome.command + "; from " +
                     outcome.startFrom + "): " + outcome.failure.message() +
                     (lines.empty() ? "" : "; the last lines it wrote:"));
        // Each line indented, as shown safely by the start (platform/StartOutput.h).
        for (size_t from = 0; !lines.empty() && from <= lines.size();) {
            // The captured output is split at each newline. With "a\nb" the pieces are "a" and
            // "b", then from becomes 4 and the loop stops. A trailing newline adds one last empty
            // indented line.
            size_t end = lines.find('\n', from);
            end = end == std::string::npos ? lines.size() : end;
            output.err << "  " << lines.substr(from, end - from) << '\n';
            from = end + 1;
        }
        return kFailed;
    }
    if (outcome.result == Result::SimulatorStarted) {
        output.out << "started: " << platform::ResolvePath(outcome.simulatorFile) << '\n';
    }
    return kDone;
}

}  // namespace cli
