#pragma once

#include <chrono>
#include <string>

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "cli/Prefix.h"
#include "cli/QuietPrompter.h"
#include "switcher/Switcher.h"

namespace cli {

// What every command starts from: the Wine prefix (on Linux) and the program's
// folder as the command line or the process give them, and the switching core
// with its three folders found exactly as the window finds them. Its switches, saves and
// restores wait up to kPatience for another one of the settings folder to end, saying once
// on `output` that they wait.
class Session {
  public:
    Session(const Arguments& arguments, const switcher::Invocation& invocation, Output& output);

    // Finds the folders. False, with a one-line reason, when the registry
    // cannot give the application-data folder. A registry without that value
    // is no error for the window (it looks for "\Microsoft\FS9" at the root);
    // `warning` then says so.
    bool Open(std::string& error, std::string& warning);

    switcher::Switcher& Core() { return core_; }
    const switcher::Folders& Folders() const { return core_.folders(); }
    const std::string& Prefix() const { return core_.environment().prefix; }
    const PrefixChoice& PrefixChosen() const { return prefixChoice_; }

    // How long to wait for another switch of the settings folder.
    void SetPatience(std::chrono::milliseconds patience);
    std::chrono::milliseconds Patience() const { return patience_; }

  private:
    QuietPrompter prompter_;
    PrefixChoice prefixChoice_;
    switcher::Switcher core_;
    Output& output_;
    std::chrono::milliseconds patience_{0};
};

}  // namespace cli
