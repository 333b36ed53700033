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
    if (!platform::Exists(SimulatorFile(folders_))) {
        window_.ShowMessage(SimulatorMissingMessage());
    }
    if (!platform::Exists(SettingsFile(folders_))) {
        window_.ShowMessage(SettingsMissingMessage());
        window_.RequestEnd();
        return;
    }
    if (!platform::Exists(ControlSetFile(folders_, 1))) {
        window_.ShowMessage(PrimarySetMissingMessage());
        window_.RequestEnd();
        return;
    }
    if (!platform::Exists(ControlSetFile(folders_, 2))) {
        window_.ShowMessage(SecondarySetMissingMessage());
        window_.RequestEnd();
        return;
    }
    if (!platform::Exists(ControlSetFile(folders_, 3))) {
        window_.SwitchOffFurtherSetRow();
        window_.SetAnotherText("");
    }
}

}  // namespace switcher
