#include "cli/FitProblems.h"

#include "cli/VisibleText.h"
#include "switcher/Messages.h"

namespace cli {

namespace {

std::string SectionNotApplied(const std::string& section) {
    std::string text = "section [";
    AppendVisible(text, section);
    return text + "] not applied: ";
}

}  // namespace

std::vector<std::string> FitProblems(const switcher::SetFit& fit) {
    std::vector<std::string> problems;
    for (const std::string& section : fit.missing) {
        problems.push_back(SectionNotApplied(section) +
                           "fs9.cfg has no such section (usually its device was not connected "
                           "when the simulator last ran: connect it, start and close the "
                           "simulator, then switch again)");
    }
    for (const std::string& section : fit.lookAlikes) {
        problems.push_back(SectionNotApplied(section) +
                           "not a controls section (their names begin with JOYSTICK, KEYBOARD "
                           "or CONTROLS in capitals)");
    }
    if (fit.replacesNone) {
        problems.push_back("no controls section changed: the set has none that fs9.cfg also has");
    }
    return problems;
}

void WarnAboutFit(const switcher::SetFit& fit, int set, Output& output) {
    for (const std::string& problem : FitProblems(fit)) {
        output.Warning("set " + switcher::NumberText(set) + ": " + problem);
    }
}

}  // namespace cli
