#include "platform/Existence.h"
#include "platform/FileIo.h"
#include "platform/ProfileFile.h"
#include "profile/ProfileDocument.h"
#include "switcher/ControlsReplacement.h"
#include "switcher/Messages.h"
#include "switcher/Switcher.h"
#include "switcher/WriteProbe.h"

namespace switcher {

namespace {

// True when the simulator's own splash picture lies at `original`: there already
// (an earlier switch kept it, and it is never replaced), or copied there now.
bool OriginalSplashKept(const std::string& splash, const std::string& original) {
    // A copy refused because the name was taken meanwhile (another switch kept it) still
    // counts; one refused for a link that leads nowhere does not.
    return platform::Exists(original) || platform::CopyToNewFile(splash, original).ok() ||
           platform::Exists(original);
}

}  // namespace

bool Switcher::ApplyControlSet(int number) {
    const std::string settingsFile = SettingsFile(folders_);
    lastFailure_.clear();
    lastCause_.reset();

    if (platform::Status copied = platform::CopyToBackup(settingsFile, BackupFile(folders_));
        !copied) {
        Fail(copied);
        Message question = BackupQuestion();
        question.cause = lastCause_;
        if (prompter_.ShowMessage(question) != Answer::Yes) {
            return false;
        }
    }

    // The replacement starts from the settings as the probe's last write put
    // them on disk, rather than reading and parsing the file once more.
    profile::ProfileDocument settings;
    if (platform::Status probed = ProbeWrite(settingsFile, settings); !probed) {
        Fail(probed);
        return false;
    }

    const std::string setFile = ControlSetFile(folders_, number);
    profile::ProfileDocument controlSet;
    const platform::Status setRead = platform::LoadProfile(setFile, controlSet);
    if (!setRead) {
        // A missing set simply has no sections; one that exists but cannot be
        // read must not pass for an applied set.
        Fail(setRead);
        return false;
    }
    if (!controlSet.Writable()) {
        // UTF-16 or NUL bytes: what reads as its sections is not what the pilot
        // wrote, so it is neither applied in part nor passed over in silence.
        Fail(setFile, platform::KindOfRefusal(controlSet.ReasonKind()),
             setFile + ": " + controlSet.Reason());
        return false;
    }

    // Every section is replaced in memory and the file written once, so that a
    // refused write leaves "fs9.cfg" as it was after the probe.
    if (ReplaceControlsSections(settings, controlSet).sections > 0) {
        if (platform::Status saved = platform::SaveProfile(settingsFile, settings); !saved) {
            Fail(saved);
            return false;
        }
    }

    const std::string splash = SplashPicture(folders_);
    const std::string picture = SetPicture(folders_, number);
    // The picture is a nicety: whether it could be copied does not change the result.
    // The simulator's own splash picture is never lost to it, though: without its
    // copy beside it, the splash stays as it is.
    if (platform::Exists(splash) && platform::Exists(picture) &&
        OriginalSplashKept(splash, OriginalSplashPicture(folders_))) {
        (void)platform::CopyFileSafely(picture, splash);
    }
    return true;
}

}  // namespace switcher
