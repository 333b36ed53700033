#include <cerrno>

#include "cli/AnotherSwitch.h"
#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/FitProblems.h"
#include "platform/Existence.h"
#include "platform/FileIo.h"
#include "platform/FolderLock.h"
#include "platform/PathResolver.h"
#include "platform/SimulatorStart.h"
#include "switcher/Folders.h"
#include "switcher/Messages.h"

namespace cli {

namespace {

bool SameBytes(const std::string& first, const std::string& second) {
    std::string a, b;
    return platform::ReadWholeFile(first, a).ok() && platform::ReadWholeFile(second, b).ok() &&
           a == b;
}

}  // namespace

int Apply(Session& session, const Arguments& arguments, Output& output) {
    const std::string number = switcher::NumberText(arguments.set);
    const std::string settings = switcher::SettingsFile(session.Folders());
    const std::string setFile = switcher::ControlSetFile(session.Folders(), arguments.set);
    // The window never switches without "fs9.cfg" or with a set that is not
    // there: it ends at start without the one and offers only sets it finds.
    for (const std::string& needed : {settings, setFile}) {
        if (!platform::Exists(needed)) {
            output.Error(platform::Status::FromErrno(ENOENT, needed).message());
            return kFailed;
        }
    }
    // The turn is kept to the end, the simulator's start included: a switch that waited
    // for it then finds the simulator this one started.
    platform::FolderLock turn;
    if (!session.Core().TakeTurn(turn)) {
        SayGaveUp(session.Folders().SettingsDir, session.Patience(), output);
        return kAnotherSwitch;
    }
    if (RefuseWhileSimulatorRuns(session, arguments, output)) {
        return kSimulatorRunning;
    }

    const std::string splash = switcher::SplashPicture(session.Folders());
    const std::string picture = switcher::SetPicture(session.Folders(), arguments.set);
    const bool pictureDue = platform::Exists(splash) && platform::Exists(picture);
    // The switch keeps the simulator's own splash picture before it first replaces it.
    const std::string original = switcher::OriginalSplashPicture(session.Folders());
    const bool originalDue = pictureDue && !platform::Exists(original);

    // Found before the switch changes fs9.cfg. A file that cannot be read fails
    // the switch as well, which then says why.
    switcher::SetFit fit;
    const bool fitKnown = switcher::FitOfFiles(settings, setFile, fit).ok();

    switcher::Switcher& core = session.Core();
    if (!core.ApplyControlSet(arguments.set)) {
        if (session.Answers().QuestionAsked()) {
            output.Error("cannot make the backup: " + core.LastFailure() +
                         "; nothing was changed (--without-backup goes on without it)");
        } else {
            output.Error("set " + number + " not applied: " + core.LastFailure());
        }
        return kFailed;
    }

    if (session.Answers().QuestionAsked()) {
        output.Warning("no backup was made: " + core.LastFailure());
    } else {
        output.out << "backup: " << switcher::BackupFile(session.Folders()) << '\n';
    }
    output.out << "applied: " << setFile << " -> " << settings << '\n';
    if (fitKnown) {
        WarnAboutFit(fit, arguments.set, output);
    }
    if (pictureDue) {
        const bool originalKept = originalDue && platform::Exists(original);
        if (originalKept) {
            output.out << "kept: " << splash << " -> " << original << '\n';
        }
        if (SameBytes(picture, splash)) {
            output.out << "splash: " << picture << " -> " << splash << '\n';
        } else if (originalDue && !originalKept) {
            output.Warning("the splash picture " + splash +
                           " was left as it was: it could not be kept as " + original);
        } else {
            output.Warning("the splash picture " + splash + " could not be replaced");
        }
    }

    if (!arguments.launch) {
        return kDone;
    }
    const std::string simulator = switcher::SimulatorFile(session.Folders());
    if (!platform::Exists(simulator)) {
        output.Error(platform::Status::FromErrno(ENOENT, simulator).message() +
                     "; the simulator was not started");
        return kFailed;
    }
    const platform::SimulatorStart start =
        platform::PlanSimulatorStart(session.Prefix(), simulator);
    const platform::Status started = platform::StartSimulator(start);
    if (!started) {
        output.Error("cannot start the simulator (" + platform::CommandText(start.command) +
                     "; from " + start.from + "): " + started.message());
        return kFailed;
    }
    output.out << "started: " << platform::ResolvePath(simulator) << '\n';
    return kDone;
}

}  // namespace cli
