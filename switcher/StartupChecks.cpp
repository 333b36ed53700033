#include "platform/AppData.h"
#include "platform/Existence.h"
#include "switcher/Messages.h"
#include "switcher/Switcher.h"

namespace switcher {

void Switcher::FormCreate() {
    DeriveProgramFolders(environment_.programFile, folders_);
    const platform::RegistryValue appData = platform::ReadAppData(environment_.prefix);
    if (appData.kind == platform::RegistryValue::Kind::Error) {
        // SettingsDir stays empty.
        window_.ShowMessage(RegistryErrorMessage());
        window_.RequestEnd();
        return;
    }
    folders_.SettingsDir = SettingsDirFromAppData(environment_.prefix, appData);
}

void Switcher::FormShow() {
    if (!platform::Exists(InFolder(folders_.SimulatorDir, "fs9.exe"))) {
        window_.ShowMessage(SimulatorMissingMessage());
    }
    if (!platform::Exists(InFolder(folders_.SettingsDir, "fs9.cfg"))) {
        window_.ShowMessage(SettingsMissingMessage());
        window_.RequestEnd();
        return;
    }
    if (!platform::Exists(InFolder(folders_.ProgramDir, "1.cfg"))) {
        window_.ShowMessage(PrimarySetMissingMessage());
        window_.RequestEnd();
        return;
    }
    if (!platform::Exists(InFolder(folders_.ProgramDir, "2.cfg"))) {
        window_.ShowMessage(SecondarySetMissingMessage());
        window_.RequestEnd();
        return;
    }
    if (!platform::Exists(InFolder(folders_.ProgramDir, "3.cfg"))) {
        window_.SwitchOffFurtherSetRow();
        window_.SetAnotherText("");
    }
}

}  // namespace switcher
