#include "switcher/SetFit.h"

#include <algorithm>

#include "switcher/ControlsReplacement.h"

namespace switcher {

SetFit FitOf(const platform::ProfileDocument& settings,
             const platform::ProfileDocument& controlSet) {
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

platform::Status FitOfFiles(const std::string& settingsFile, const std::string& setFile,
                            SetFit& fit) {
    platform::ProfileDocument settings;
    platform::ProfileDocument controlSet;
    platform::Status read = settings.Load(settingsFile);
    if (read) {
        read = controlSet.Load(setFile);
    }
    if (read) {
        fit = FitOf(settings, controlSet);
    }
    return read;
}

}  // namespace switcher
