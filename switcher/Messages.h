#pragma once

#include <string>

#include "switcher/Prompter.h"

namespace switcher {

// Every message the switching core shows, with its Windows-1251 text and title. Titles
// carry the code in hexadecimal with three digits: "ошибка (код 0x00A)".

// The decimal text of a set number, "1" to "10": no sign, no leading zero.
std::string NumberText(int number);

Message RegistryErrorMessage();        // 0x001: the application-data folder cannot be read
Message SettingsMissingMessage();      // 0x002: "fs9.cfg" is missing at start
Message SimulatorMissingMessage();     // 0x003: "fs9.exe" is missing at start
Message BackupQuestion();              // 0x004: go on without a backup? (No preselected)
Message PrimarySetMissingMessage();    // 0x005: "1.cfg" is missing at start
Message SecondarySetMissingMessage();  // 0x006: "2.cfg" is missing at start
// 0x007 for set 1, 0x008 for any other set: the switch failed.
Message SwitchFailedMessage(int set);
// 0x009: the simulator runs, and would undo a switch when it closes.
Message SimulatorRunningMessage();
// "готово": the set is in place and the simulator is ready to be started.
Message ReadyMessage(int set);
// 0x00A: the simulator runs: it writes its controls into "fs9.cfg" only when it closes, so
// they cannot be saved yet.
Message SimulatorRunningOnSaveMessage();
// 0x012: another switch, save or restore of the settings folder is under way.
Message BusyMessage();

}  // namespace switcher
