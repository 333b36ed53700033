#include "switcher/SetFit.h"

#include <algorithm>

#include "switcher/ControlsReplacement.h"

namespace switcher {

SetFit FitOf(const profile::ProfileDocument& settings, const profile::ProfileDocument& controlSet) {
    const std::vector<std::string> replaced = SectionsToReplace(settings, controlSet);
    SetFit fit;
    fit.replacesNone = replaced.empty();
    for (const std::string& section : controlSet.SectionNames()) {
        if (IsLookAlikeSection(section)) {
            fit.lookAlikes.push_back(section);
        } else if (IsControlsSection(section) &&
                   !std::binary_search(replaced.begin(), replaced.end(), section)) {
            fit.missing.push_back(section);
        }
    }
    return fit;
}

}  // namespace switcher
