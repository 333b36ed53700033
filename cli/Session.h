#pragma once

#include <string>

#include "cli/Arguments.h"
#include "cli/CliWindow.h"
#include "platform/posix/WinePrefix.h"
#include "switcher/Switcher.h"

namespace cli {

// How the Wine prefix of a session was chosen.
struct PrefixChoice {
    bool fromOption = false;      // --prefix named it
    platform::FoundPrefix found;  // else the rule that found it
};

// What every command starts from: the Wine prefix and the program's folder as
// the command line or the process give them, and the switching core with its
// three folders found exactly as the window finds them. Without --prefix the
// prefix is the one this program file lies in (not the one --program-dir
// names), else WINEPREFIX, else ~/.wine.
class Session {
  public:
    Session(const Arguments& arguments, const switcher::Invocation& invocation);

    // Finds the folders. False, with a one-line reason, when the prefix's
    // registry cannot give the application-data folder. A registry without
    // that value is no error for the window (it looks for "\Microsoft\FS9" at
    // the root); `warning` then says so.
    bool Open(std::string& error, std::string& warning);

    switcher::Switcher& Core() { return core_; }
    CliWindow& Window() { return window_; }
    const switcher::Folders& Folders() const { return core_.folders(); }
    const std::string& Prefix() const { return core_.environment().prefix; }
    const PrefixChoice& PrefixChosen() const { return prefixChoice_; }

    // The paths of the files a switch works with.
    std::string SettingsFile() const;
    std::string BackupFile() const;
    std::string SimulatorFile() const;
    std::string SplashFile() const;
    std::string SetFile(int set) const;
    std::string SetPicture(int set) const;

  private:
    CliWindow window_;
    PrefixChoice prefixChoice_;
    switcher::Switcher core_;
};

// An absolute folder path without "." or ".." parts and without a trailing "/".
std::string AbsoluteFolder(const std::string& path);

}  // namespace cli
