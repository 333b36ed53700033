#include "switcher/ControlsReplacement.h"

#include <algorithm>
#include <string>
#include <vector>

namespace switcher {

bool IsControlsSection(std::string_view name) {
    const std::string_view head = name.substr(0, 8);
    return head == "JOYSTICK" || head == "KEYBOARD" || head == "CONTROLS";
}

ReplacementSummary ReplaceControlsSections(platform::ProfileDocument& settings,
                                           const platform::ProfileDocument& controlSet) {
    std::vector<std::string> settingsSections = settings.SectionNames();
    std::vector<std::string> setSections = controlSet.SectionNames();
    std::sort(settingsSections.begin(), settingsSections.end());
    std::sort(setSections.begin(), setSections.end());

    ReplacementSummary summary;
    for (const std::string& section : settingsSections) {
        if (!IsControlsSection(section)) {
            continue;
        }
        const auto [first, last] =
            std::equal_range(setSections.begin(), setSections.end(), section);
        for (auto match = first; match != last; ++match) {
            // Erases the section and writes the set's keys in the set's order.
            summary.keys += static_cast<int>(settings.ReplaceSectionFrom(controlSet, section));
            ++summary.sections;
        }
    }
    return summary;
}

}  // namespace switcher
