#include "platform/Existence.h"
#include "platform/FileIo.h"
#include "platform/ProfileFile.h"
#include "profile/ProfileDocument.h"
#include "switcher/ControlsReplacement.h"
#include "switcher/Messages.h"
#include "switcher/SetLoading.h"
#include "switcher/Switcher.h"
#include "switcher/WriteProbe.h"

namespace switcher {

namespace {

bool SameBytes(const std::string& first, const std::string& second) {
    std::string a, b;
    return platform::ReadWholeFile(first, a).ok() && platform::ReadWholeFile(second, b).ok() &&
           a == b;
}

// Copies the set's picture over the simulator's splash picture. The simulator's own
// splash picture is never lost to it: it is kept beside it before it is first replaced
// (an earlier switch kept it, and it is never replaced), and without its copy the splash
// stays as it is.
void ShowSetPicture(const std::string& picture, const std::string& splash,
                    const std::string& original, SwitchOutcome& outcome) {
    using Splash = SwitchOutcome::Splash;
    const bool originalDue = !platform::Exists(original);
    // A copy refused because the name was taken meanwhile (another switch kept it) still
    // counts; one refused for a link that leads nowhere does not.
    const bool originalThere = !originalDue || platform::CopyToNewFile(splash, original).ok() ||
                               platform::Exists(original);
    outcome.originalSplashKept = originalDue && originalThere;
    const bool shown = (originalThere && platform::CopyFileSafely(picture, splash).ok()) ||
                       SameBytes(picture, splash);
    outcome.splash = shown           ? Splash::Shown
                     : originalThere ? Splash::NotReplaced
                                     : Splash::OriginalNotKept;
}

}  // namespace

bool Switcher::ApplyControlSet(int number) {
    SwitchOutcome outcome;
    return ApplySet(number, SwitchOptions{}, outcome);
}

bool Switcher::ApplySet(int number, const SwitchOptions& options, SwitchOutcome& outcome) {
    const std::string settingsFile = SettingsFile(folders_);
    KeepFailure(platform::Status::Ok());
    auto fail = [this, &outcome](platform::Status failure) {
        KeepFailure(failure);
        outcome.failure = std::move(failure);
        return false;
    };

    if (platform::Status copied = platform::CopyToBackup(settingsFile, BackupFile(folders_));
        !copied) {
        KeepFailure(copied);
        outcome.backup = copied;
        bool goOn = options.withoutBackup == SwitchOptions::WithoutBackup::GoOn;
        if (options.withoutBackup == SwitchOptions::WithoutBackup::Ask) {
            Message question = BackupQuestion();
            question.cause = lastCause_;
            goOn = prompter_.ShowMessage(question) == Answer::Yes;
        }
        if (!goOn) {
            return fail(std::move(copied));
        }
    }

    // The replacement starts from the settings as the probe's last write put
    // them on disk, rather than reading and parsing the file once more.
    profile::ProfileDocument settings;
    if (platform::Status probed = ProbeWrite(settingsFile, settings); !probed) {
        return fail(std::move(probed));
    }

    // A missing set simply has no sections, unless the caller refuses it; one that exists
    // but cannot be read, or is no text file, must not pass for an applied set.
    LoadedSet controlSet = LoadSet(ControlSetFile(folders_, number));
    if (controlSet.result != LoadedSet::Result::Loaded &&
        (controlSet.result != LoadedSet::Result::Missing || options.refuseMissingFiles)) {
        return fail(std::move(controlSet.failure));
    }
    outcome.fit = FitOf(settings, controlSet.document);

    // Every section is replaced in memory and the file written once, so that a
    // refused write leaves "fs9.cfg" as it was after the probe.
    if (ReplaceControlsSections(settings, controlSet.document).sections > 0) {
        if (platform::Status saved = platform::SaveProfile(settingsFile, settings); !saved) {
            return fail(std::move(saved));
        }
    }

    // The picture is a nicety: whether it could be copied does not change the result.
    const std::string splash = SplashPicture(folders_);
    const std::string picture = SetPicture(folders_, number);
    if (platform::Exists(splash) && platform::Exists(picture)) {
        ShowSetPicture(picture, splash, OriginalSplashPicture(folders_), outcome);
    }
    return true;
}

}  // namespace switcher
