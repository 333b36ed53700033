#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/StartArchitecture.h"
#include "switcher/FailureCause.h"
#include "switcher/Prompter.h"
#include "switcher/SetFit.h"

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
// 0x013: set `set` is in force, but the simulator could not be started: the pilot starts it.
// Its cause, given by the caller, tells the command that was tried and why it failed.
Message SimulatorNotStartedMessage(int set);
// 0x016, at start-up: the Wine `wine` that starts the simulator has no 32-bit part, which the
// simulator (i386) or the Wine prefix (win32) needs, as `found` tells: a switch will not
// start the simulator. Its details (UTF-8) say why and how to mend it: on Debian the
// commands that add wine32, else another Wine.
Message NoWine32BitPartMessage(const platform::StartArchitecture& found, const std::string& wine);

// The commands of the buttons' menus. Boxes with a cause tell it in their details.
//
// 0x00B: "fs9.cfg" has no controls section to save.
Message NoControlsSectionsMessage();
// 0x00C: set `set` is there already: replace it with the controls of "fs9.cfg"? (No
// preselected.)
Message ReplaceSetQuestion(int set);
// 0x00D: set `set` could not be saved (it stays as it was).
Message SaveFailedMessage(int set, FailureCause cause);
// "готово": set `set` was saved with `sections` controls sections; `linesNotKept` of their
// lines a switch will not give back as they stand (a second line when there are any).
Message SetSavedMessage(int set, std::size_t sections, std::size_t linesNotKept);
// 0x014: sets 3 to 10 are all there: no number for a new one.
Message NoFreeSetMessage();
// "готово": a switch applies set `set` in full.
Message SetFitsMessage(int set);
// 0x00E: what of set `set` a switch leaves out, a line each (see SetFit).
Message SetDoesNotFitMessage(int set, const SetFit& fit);
// 0x00F: set `set` is missing, cannot be read or is no text file.
Message SetUnreadableMessage(int set, FailureCause cause);
// 0x015: "fs9.cfg" cannot be read (or is no settings text), so set `set` was not checked.
Message SettingsUnreadableOnCheckMessage(int set, FailureCause cause);
// 0x010: there is no "fs9.backup": no switch was made yet.
Message NoBackupMessage();
// 0x011: "fs9.cfg" and "fs9.backup" could not be exchanged (both stay as they were).
Message RestoreFailedMessage(FailureCause cause);
// "готово": "fs9.cfg" and "fs9.backup" were exchanged; doing it again undoes it.
Message RestoredMessage();

// 0x017: the window program was started with `arguments` (UTF-8, after the program's
// name), which name no set: one that is no set number, or more than one. It names what was
// given, shown in the code page as far as it has it ("?" for the rest and for control
// characters) and cut after kShownArgumentLength characters, and what is expected.
Message BadArgumentMessage(const std::vector<std::string>& arguments);
inline constexpr std::size_t kShownArgumentLength = 20;

}  // namespace switcher
