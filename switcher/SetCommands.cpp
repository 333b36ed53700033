#include <cerrno>

#include "platform/FileIo.h"
#include "switcher/Messages.h"
#include "switcher/SetCheck.h"
#include "switcher/Switcher.h"

// The commands of the buttons' popup menus: saving, checking and restoring sets. Each
// shows its outcome, whatever it is, and leaves the window as it is.
namespace switcher {

namespace {

// Shows what a save came to; true when the set was written.
bool ShowSaved(Prompter& prompter, const SaveOutcome& outcome) {
    using Result = SaveOutcome::Result;
    switch (outcome.result) {
        case Result::Saved:
            prompter.ShowMessage(SetSavedMessage(outcome.set, outcome.saved.sections.size(),
                                                 outcome.saved.notKept.size()));
            return true;
        case Result::Busy:
            prompter.ShowMessage(BusyMessage());
            return false;
        case Result::SimulatorRunning:
            prompter.ShowMessage(SimulatorRunningOnSaveMessage());
            return false;
        case Result::NoControlsSections:
            prompter.ShowMessage(NoControlsSectionsMessage());
            return false;
        case Result::NoFreeSet:
            prompter.ShowMessage(NoFreeSetMessage());
            return false;
        case Result::Kept:
            // The pilot said No to replacing it: nothing more to tell.
            return false;
        case Result::SettingsUnreadable:
        case Result::SettingsRefused:
        case Result::NoProgramFolder:
        case Result::Failed:
            break;
    }
    prompter.ShowMessage(SaveFailedMessage(outcome.set, CauseOf(outcome.failure)));
    return false;
}

}  // namespace

SaveOptions Switcher::AskingSaveOptions() {
    SaveOptions options;
    options.replace = [this](int set) {
        return prompter_.ShowMessage(ReplaceSetQuestion(set)) == Answer::Yes;
    };
    return options;
}

bool Switcher::SaveControlSet(int number) {
    return ShowSaved(prompter_, SaveSet(number, AskingSaveOptions()));
}

std::optional<int> Switcher::SaveAsNewSet() {
    // The set chosen has no file, so nobody is asked; one that another program put there
    // meanwhile is replaced only if the pilot says so.
    const SaveOutcome outcome = SaveNewSet(AskingSaveOptions());
    if (!ShowSaved(prompter_, outcome)) {
        return std::nullopt;
    }
    return outcome.set;
}

void Switcher::CheckControlSet(int number) {
    const std::string settingsFile = SettingsFile(folders_);
    std::string settings;
    if (const platform::Status read = platform::ReadWholeFile(settingsFile, settings); !read) {
        prompter_.ShowMessage(SettingsUnreadableOnCheckMessage(number, CauseOf(read)));
        return;
    }
    const SetCheck check = CheckSet(settingsFile, settings, ControlSetFile(folders_, number));
    switch (check.result) {
        case SetCheck::Result::Fits:
            prompter_.ShowMessage(SetFitsMessage(number));
            return;
        case SetCheck::Result::DoesNotFit:
            prompter_.ShowMessage(SetDoesNotFitMessage(number, check.fit));
            return;
        case SetCheck::Result::SetUnreadable:
            prompter_.ShowMessage(SetUnreadableMessage(number, CauseOf(check.failure)));
            return;
        case SetCheck::Result::SettingsRefused:
            prompter_.ShowMessage(SettingsUnreadableOnCheckMessage(number, CauseOf(check.failure)));
            return;
    }
}

void Switcher::RestoreBackup() {
    const RestoreOutcome outcome = ExchangeWithBackup(false);
    switch (outcome.result) {
        case RestoreOutcome::Result::Restored:
            prompter_.ShowMessage(RestoredMessage());
            return;
        case RestoreOutcome::Result::Busy:
            prompter_.ShowMessage(BusyMessage());
            return;
        case RestoreOutcome::Result::SimulatorRunning:
            prompter_.ShowMessage(SimulatorRunningMessage());
            return;
        case RestoreOutcome::Result::NoBackup:
            prompter_.ShowMessage(NoBackupMessage());
            return;
        case RestoreOutcome::Result::Failed:
            prompter_.ShowMessage(RestoreFailedMessage(CauseOf(outcome.failure)));
            return;
    }
}

}  // namespace switcher
