#include <utility>

#include "platform/FolderLock.h"
#include "switcher/Switcher.h"

// One switch, save or restore of a settings folder at a time: each holds the folder's lock.
namespace switcher {

void Switcher::SetPatience(std::chrono::milliseconds patience, std::function<void()> onWait) {
    patience_ = patience;
    onWait_ = std::move(onWait);
}

bool Switcher::TakeLock(platform::FolderLock& lock) {
    platform::Status status = platform::Status::Ok();
    platform::FolderLock::Outcome outcome =
        lock.Take(folders_.SettingsDir, std::chrono::milliseconds(0), status);
    if (outcome == platform::FolderLock::Outcome::Busy && patience_.count() > 0) {
        if (onWait_) {
            onWait_();
        }
        outcome = lock.Take(folders_.SettingsDir, patience_, status);
    }
    return outcome != platform::FolderLock::Outcome::Busy;
}

}  // namespace switcher
