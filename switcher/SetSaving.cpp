#include <cerrno>

#include "platform/Existence.h"
#include "platform/FileIo.h"
#include "platform/FolderLock.h"
#include "platform/ProfileFile.h"
#include "switcher/SetNumbers.h"
#include "switcher/Switcher.h"

// Saving the controls of "fs9.cfg" as a control set.
namespace switcher {

namespace {

// The lowest further set that has no file; 0 when all have one.
int FreeFurtherSet(const Folders& folders) {
    for (int set = kFirstFurtherSet; set <= kLastFurtherSet; ++set) {
        if (!platform::Exists(ControlSetFile(folders, set))) {
            return set;
        }
    }
    return 0;
}

}  // namespace

SaveOutcome Switcher::SaveSet(int number, const SaveOptions& options) {
    platform::FolderLock lock;
    if (!TakeLock(lock)) {
        SaveOutcome outcome;
        outcome.result = SaveOutcome::Result::Busy;
        outcome.set = number;
        return outcome;
    }
    return SaveHoldingLock(number, options);
}

SaveOutcome Switcher::SaveNewSet(const SaveOptions& options) {
    SaveOutcome outcome;
    platform::FolderLock lock;
    if (!TakeLock(lock)) {
        outcome.result = SaveOutcome::Result::Busy;
        return outcome;
    }
    // Chosen with the lock held, so that two saves of new sets do not take the same number.
    const int set = FreeFurtherSet(folders_);
    if (set == 0) {
        outcome.result = SaveOutcome::Result::NoFreeSet;
        return outcome;
    }
    return SaveHoldingLock(set, options);
}

SaveOutcome Switcher::SaveHoldingLock(int number, const SaveOptions& options) {
    using Result = SaveOutcome::Result;
    SaveOutcome outcome;
    outcome.set = number;
    auto fail = [&outcome](Result result, platform::Status failure) {
        outcome.result = result;
        outcome.failure = std::move(failure);
        return std::move(outcome);
    };

    const std::string settingsFile = SettingsFile(folders_);
    std::string settings;
    if (platform::Status read = platform::ReadWholeFile(settingsFile, settings); !read) {
        return fail(Result::SettingsUnreadable, std::move(read));
    }
    // While the simulator runs, the controls on its screen are not yet those on disk.
    if (!options.evenWhileSimulatorRuns) {
        if (const std::optional<int> simulator = RunningSimulator()) {
            outcome.simulator = *simulator;
            outcome.result = Result::SimulatorRunning;
            return outcome;
        }
    }
    outcome.saved = MakeSavedSet(settings);
    if (!outcome.saved.refusal.empty()) {
        return fail(Result::SettingsRefused,
                    platform::Status::FileError(settingsFile, 0,
                                                platform::KindOfRefusal(outcome.saved.refusalKind),
                                                outcome.saved.refusal));
    }
    if (outcome.saved.sections.empty()) {
        outcome.result = Result::NoControlsSections;
        return outcome;
    }
    if (!platform::Exists(folders_.ProgramDir)) {
        return fail(Result::NoProgramFolder,
                    platform::Status::FromErrno(ENOENT, folders_.ProgramDir));
    }

    const std::string setFile = ControlSetFile(folders_, number);
    if (platform::Exists(setFile)) {
        if (!options.replace || !options.replace(number)) {
            outcome.result = Result::Kept;
            return outcome;
        }
        std::string old;
        if (platform::Status read = platform::ReadWholeFile(setFile, old); !read) {
            return fail(Result::Failed, std::move(read));
        }
        outcome.replaced = std::move(old);
    }
    // A set is everybody's to read, as the program's own files are.
    if (platform::Status written = platform::ReplaceFileSafely(setFile, outcome.saved.text, 0644);
        !written) {
        return fail(Result::Failed, std::move(written));
    }
    outcome.result = Result::Saved;
    return outcome;
}

}  // namespace switcher
