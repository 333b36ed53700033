#pragma once

#include "switcher/Prompter.h"

// The messages of a switch that is only timed: shows nothing and declines the backup
// question.
class DecliningPrompter : public switcher::Prompter {
  public:
    switcher::Answer ShowMessage(const switcher::Message&) override { return switcher::Answer::No; }
};
