#pragma once

#include <string>

#include "switcher/WindowInterface.h"

// The window of a switch that is only timed: shows nothing, declines the backup
// question, ignores every request.
class SilentWindow : public switcher::WindowInterface {
  public:
    switcher::Answer ShowMessage(const switcher::Message&) override { return switcher::Answer::No; }
    void RequestEnd() override {}
    void SwitchOffFurtherSetRow() override {}
    void SetAnotherText(const std::string&) override {}
    void FocusQuitButton() override {}
};
