#include "switcher/SwitchPreview.h"

#include <map>

#include "switcher/WriteProbe.h"

namespace switcher {

namespace {

// The keys of a section with the value each reads as.
std::map<std::string, std::string> KeysOf(const profile::ProfileDocument& document,
                                          const std::string& section) {
    std::map<std::string, std::string> keys;
    for (const std::string& key : document.KeyNames(section)) {
        keys.emplace(key, document.ReadString(section, key, "0"));
    }
    return keys;
}

int ChangedKeys(const std::map<std::string, std::string>& before,
                const std::map<std::string, std::string>& after) {
    int changed = 0;
    for (const auto& [key, value] : before) {
        const auto found = after.find(key);
        changed += found == after.end() || found->second != value ? 1 : 0;
    }
    for (const auto& [key, value] : after) {
        changed += before.count(key) == 0 ? 1 : 0;
    }
    return changed;
}

}  // namespace

SwitchPreview PreviewSwitch(const std::string& settingsText,
                            const profile::ProfileDocument& controlSet) {
    SwitchPreview preview;
    const profile::ProfileDocument original = profile::ProfileDocument::Parse(settingsText);
    profile::ProfileDocument settings = profile::ProfileDocument::Parse(settingsText);
    LeaveProbeDone(settings);
    preview.summary = ReplaceControlsSections(settings, controlSet);
    if (!settings.Writable()) {
        preview.refusal = settings.Reason();
        preview.refusalKind = settings.ReasonKind();
    }
    preview.after = settings.Text();

    // The sections the replacement took over.
    for (const std::string& section : SectionsToReplace(original, controlSet)) {
        preview.changedKeys += ChangedKeys(KeysOf(original, section), KeysOf(settings, section));
    }
    preview.fit = FitOf(original, controlSet);
    return preview;
}

}  // namespace switcher
