/*
 * Picks the sections of the settings that a control set replaces, and replaces them in memory. A
 * name counts as a controls section only when its first eight bytes match one of the heads
 * exactly. SectionsToReplace keeps the settings' controls sections that the set also has and sorts
 * them. ReplaceControlsSections walks that list, calling ReplaceSectionFrom for each section and
 * adding up what it reports.
 */
#include "switcher/ControlsReplacement.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "profile/ProfileSyntax.h"

namespace switcher {

namespace {

constexpr std::string_view kControlsHeads[] = {"JOYSTICK", "KEYBOARD", "CONTROLS"};

}  // namespace

bool IsControlsSection(std::string_view name) {
    // substr takes at most eight bytes. A shorter name such as "KEY" stays whole and can never
    // equal an eight-byte head, while "KEYBOARD_SLEW" gives "KEYBOARD" and matches.
    const std::string_view head = name.substr(0, 8);
    return std::find(std::begin(kControlsHeads), std::end(kControlsHeads), head) !=
           std::end(kControlsHeads);
}

bool IsLookAlikeSection(std::string_view name) {
    const std::string_view head = name.substr(0, 8);
    // Exact matches are left out first, so "KEYBOARD_SLEW" gives false and "Keyboard_Slew" gives
    // true.
    return !IsControlsSection(name) &&
           std::any_of(std::begin(kControlsHeads), std::end(kControlsHeads),
                       [head](std::string_view word) {
                           return profile::EqualsIgnoringAsciiCase(head, word);
                       });
}

std::vector<std::string> SectionsToReplace(const profile::ProfileDocument& settings,
                                           const profile::ProfileDocument& controlSet) {
    // SectionNames lists each name once, so every match is a single section.
    std::vector<std::string> sections = settings.SectionNames();
    std::vector<std::string> setSections = controlSet.SectionNames();
    // Sorted so that binary_search can test each settings name against the set's names byte for
    // byte.
    std::sort(setSections.begin(), setSections.end());
    std::erase_if(sections, [&setSections](const std::string& section) {
        return !IsControlsSection(section) ||
               !std::binary_search(setSections.begin(), setSections.end(), section);
    });
    // Sorted again so that sections are replaced in ascending byte order, whatever order
    // SectionNames gives.
    std::sort(sections.begin(), sections.end());
    return sections;
}

ReplacementSummary ReplaceControlsSections(profile::ProfileDocument& settings,
                                           const profile::ProfileDocument& controlSet) {
    ReplacementSummary summary;
    for (const std::string& section : SectionsToReplace(settings, controlSet)) {
        // Erases the section and writes the set's keys in the set's order.
        summary.keys += static_cast<int>(settings.ReplaceSectionFrom(controlSet, section));
        // Counted for every section handled, even one into which no key is written.
        ++summary.sections;
    }
    return summary;
}

}  // namespace switcher
