#include "switcher/SetFit.h"

#include <algorithm>

#include "platform/ProfileFile.h"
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

platform::Status FitOfFiles(const std::string& settingsFile, const std::string& setFile,
                            SetFit& fit) {
    profile::ProfileDocument settings;
    profile::ProfileDocument controlSet;
    platform::Status read = platform::LoadProfile(settingsFile, settings);
    if (read) {
        read = platform::LoadProfile(setFile, controlSet);
    }
    if (read) {
        fit = FitOf(settings, controlSet);
    }
    return read;
}

}  // namespace switcher
