#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/FsPath.h"
#include "switcher/Switcher.h"
#include "win32/ScratchRegistry.h"

// Where a sample installation lies on Windows: the simulator in FS9 and the program in
// FS9\Redazo of a temporary folder, the settings in Microsoft\FS9 of an application-data
// folder whose user name is Cyrillic, which the registry names. The registry is this
// process's scratch stand-in for the user's key.
class SampleFolders {
  public:
    SampleFolders() {
        std::filesystem::create_directories(platform::FsPath(ProgramDir()));
        std::filesystem::create_directories(platform::FsPath(SettingsDir()));
        registry.SetAppDataText(AppDataDir());
    }

    // "AppData" the given text, of type REG_SZ or REG_EXPAND_SZ.
    void SetAppDataText(const std::string& text, DWORD type = REG_SZ) {
        registry.SetAppDataText(text, type);
    }
    // No value "AppData".
    void RemoveAppData() { registry.RemoveAppData(); }
    // "AppData" a number, not text.
    void SetAppDataNumber(uint32_t number) { registry.SetAppDataNumber(number); }

    std::string Prefix() const { return {}; }
    std::string ProgramDir() const { return dir / "FS9\\Redazo"; }
    std::string SimulatorDir() const { return dir / "FS9"; }
    // The application-data folder the registry names.
    std::string AppDataDir() const {
        return dir / "Users\\\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82\\AppData\\Roaming";
    }
    std::string SettingsDir() const { return AppDataDir() + "\\Microsoft\\FS9"; }

    switcher::Environment Environment() const {
        return switcher::Environment{ProgramDir() + "\\redazo.exe", Prefix()};
    }

    TempDir dir;
    ScratchCurrentUser registry;
};
