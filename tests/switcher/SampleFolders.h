#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TempDir.h"
#include "switcher/Switcher.h"

// Where a sample installation lies, in a temporary folder: the simulator, the program
// in its folder Redazo, and the settings in Microsoft\FS9 of the application-data folder
// that the registry value "AppData" names.
//
// On Linux the folder is a Wine prefix laid out as a pilot's: its user.reg holds the
// value, drive C: is linked to drive_c, the simulator lies in drive_c/FS9. On Windows
// the simulator lies in FS9 of the folder, the application-data folder's user name is
// Cyrillic, and the registry is this process's scratch stand-in for the user's key.
class SampleFolders {
  public:
    SampleFolders();
    ~SampleFolders();
    SampleFolders(const SampleFolders&) = delete;
    SampleFolders& operator=(const SampleFolders&) = delete;

    // "AppData" the given text, of type REG_SZ.
    void SetAppDataText(const std::string& text);
    // "AppData" the given text, of type REG_EXPAND_SZ.
    void SetAppDataExpandableText(const std::string& text);
    // No value "AppData".
    void RemoveAppData();
    // "AppData" a number, not text.
    void SetAppDataNumber(uint32_t number);

    // The Wine prefix; empty on Windows.
    std::string Prefix() const;
    std::string ProgramDir() const;
    std::string SimulatorDir() const;
    std::string SettingsDir() const;

    switcher::Environment Environment() const;

    TempDir dir;

  private:
    struct SystemPart;
    std::unique_ptr<SystemPart> system_;
};
