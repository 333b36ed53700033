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
    if (!platform::Exists(InFolder(folders_.SimulatorDir, "fs9.exe"))) {
        prompter_.ShowMessage(SimulatorMissingMessage());
    }
    if (!platform::Exists(InFolder(folders_.SettingsDir, "fs9.cfg"))) {
        prompter_.ShowMessage(SettingsMissingMessage());
        return StartupResult::End;
    }
    if (!platform::Exists(InFolder(folders_.ProgramDir, "1.cfg"))) {
        prompter_.ShowMessage(PrimarySetMissingMessage());
        return StartupResult::End;
    }
    if (!platform::Exists(InFolder(folders_.ProgramDir, "2.cfg"))) {
        prompter_.ShowMessage(SecondarySetMissingMessage());
        return StartupResult::End;
    }
    if (!platform::Exists(InFolder(folders_.ProgramDir, "3.cfg"))) {
        return StartupResult::NoFurtherSets;
    }
    return StartupResult::Ready;
}

}  // namespace switcher
