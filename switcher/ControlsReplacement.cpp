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
    std::vector<std::string> values;
    for (const std::string& section : settingsSections) {
        if (!IsControlsSection(section)) {
            continue;
        }
        const auto [first, last] =
            std::equal_range(setSections.begin(), setSections.end(), section);
        for (auto match = first; match != last; ++match) {
            const std::vector<std::string> keys = controlSet.KeyNames(section);
            values.clear();
            for (const std::string& key : keys) {
                values.push_back(controlSet.ReadString(section, key, "0"));
            }
            settings.EraseSection(section);
            for (size_t k = 0; k < keys.size(); ++k) {
                settings.WriteString(section, keys[k], values[k]);
            }
            ++summary.sections;
            summary.keys += static_cast<int>(keys.size());
        }
    }
    return summary;
}

}  // namespace switcher
