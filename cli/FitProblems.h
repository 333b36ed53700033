#pragma once

#include <string>
#include <vector>

#include "cli/Output.h"
#include "switcher/SetFit.h"

namespace cli {

// What a switch would leave out of a control set, in words: one text for each
// section it passes over and one when it replaces no controls section at all;
// none for a set that applies in full.
std::vector<std::string> FitProblems(const switcher::SetFit& fit);

// Each of FitProblems as a warning line naming set `set`.
void WarnAboutFit(const switcher::SetFit& fit, int set, Output& output);

}  // namespace cli
