#include "switcher/Switcher.h"

// The commands of the buttons' popup menus: saving, checking and restoring sets.
namespace switcher {

bool Switcher::SaveControlSet(int) {
    return false;
}

std::optional<int> Switcher::SaveAsNewSet() {
    return std::nullopt;
}

void Switcher::CheckControlSet(int) {}

void Switcher::RestoreBackup() {}

}  // namespace switcher
