#include "platform/AppData.h"
#include "platform/Existence.h"
#include "switcher/Messages.h"
#include "switcher/Switcher.h"

namespace switcher {

StartupResult Switcher::FormCreate() {
    DeriveProgramFolders(environment_.programFile, folders_);
    const platform::RegistryValue appData = platform::ReadAppData(environment_.prefix);
    if (appData.kind == platform::RegistryValue::Kind::Error) {
        // SettingsDir stays empty.
        prompter_.ShowMessage(RegistryErrorMessage());
        return StartupResult::End;
    }
    folders_.SettingsDir = SettingsDirFromAppData(environment_.prefix, appData);
    return StartupResult::Ready;
}

StartupResult Switcher::FormShow() {
    if (!platform::Exists(SimulatorFile(folders_))) {
        prompter_.ShowMessage(SimulatorMissingMessage());
    }
    if (!platform::Exists(SettingsFile(folders_))) {
        prompter_.ShowMessage(SettingsMissingMessage());
        return StartupResult::End;
    }
    if (!platform::Exists(ControlSetFile(folders_, 1))) {
        prompter_.ShowMessage(PrimarySetMissingMessage());
        return StartupResult::End;
    }
    if (!platform::Exists(ControlSetFile(folders_, 2))) {
        prompter_.ShowMessage(SecondarySetMissingMessage());
        return StartupResult::End;
    }
    if (!platform::Exists(ControlSetFile(folders_, 3))) {
        return StartupResult::NoFurtherSets;
    }
    return StartupResult::Ready;
}

}  // namespace switcher
