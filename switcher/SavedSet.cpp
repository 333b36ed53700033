#include "switcher/SavedSet.h"

#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "profile/ProfileDocument.h"
#include "profile/ProfileSyntax.h"
#include "switcher/ControlsReplacement.h"
#include "switcher/LineDiff.h"

namespace switcher {

namespace {

using profile::LineKind;
using profile::ProfileDocument;

// The lines of `text`, each with its ending.
std::vector<std::string_view> WholeLines(std::string_view text) {
    std::vector<std::string_view> lines;
    profile::LineSplitter splitter(text, 0);
    size_t begin = 0, contentEnd = 0, endingLength = 0;
    while (splitter.Next(begin, contentEnd, endingLength)) {
        lines.push_back(text.substr(begin, contentEnd - begin + endingLength));
    }
    return lines;
}

std::string_view KeyOf(std::string_view content) {
    return profile::KeyOf(content, profile::ClassifyLine(content).equals);
}

// What a switch makes of line `at` of a saved section, given the settings as
// the switch leaves them: the reason, and what goes with it, into `notKept`.
void WhyNotKept(const std::vector<ProfileDocument::TextLine>& lines, size_t at,
                const std::string& section, const ProfileDocument& after, LineNotKept& notKept) {
    using Why = LineNotKept::Why;
    const ProfileDocument::TextLine& line = lines[at];
    switch (line.kind) {
        case LineKind::Section:
            notKept.why = Why::SectionWithoutKeys;
            return;
        case LineKind::Blank:
            notKept.why = Why::Blank;
            return;
        case LineKind::Comment:
            notKept.why = Why::Comment;
            return;
        case LineKind::Other:
            notKept.why = Why::NotAKey;
            return;
        case LineKind::Key:
            break;
    }
    const std::string_view key = KeyOf(line.content);
    for (size_t i = 0; i < at; ++i) {
        if (lines[i].kind == LineKind::Key &&
            profile::EqualsIgnoringAsciiCase(KeyOf(lines[i].content), key)) {
            notKept.why = Why::RepeatedKey;
            notKept.firstOfKey = lines[i].number;
            return;
        }
    }
    const std::optional<std::string> value = after.Value(section, key);
    if (!value) {
        notKept.why = Why::NotWrittenBack;
        return;
    }
    std::string written = std::string(key) + "=" + *value;
    if (written != line.content) {
        notKept.why = Why::WrittenOtherwise;
        notKept.writtenAs = std::move(written);
        return;
    }
    notKept.why = Why::OtherEnding;
    notKept.ending = after.LineEnding();
}

}  // namespace

SavedSet MakeSavedSet(const std::string& settingsText) {
    SavedSet saved;
    const ProfileDocument settings = ProfileDocument::Parse(settingsText);
    if (!settings.Writable()) {
        saved.refusal = settings.Reason();
        saved.refusalKind = settings.ReasonKind();
        return saved;
    }
    const std::string& ending = settings.LineEnding();

    // Each saved line by its number: its section and its place there.
    std::vector<std::vector<ProfileDocument::TextLine>> sectionLines;
    std::map<size_t, std::pair<size_t, size_t>> placed;
    for (const std::string& name : settings.SectionNames()) {
        if (!IsControlsSection(name)) {
            continue;
        }
        std::vector<ProfileDocument::TextLine> lines = settings.ParsedSectionLines(name);
        for (size_t i = 0; i < lines.size(); ++i) {
            saved.text.append(lines[i].content);
            saved.text.append(lines[i].ending.empty() ? std::string_view(ending) : lines[i].ending);
            placed[lines[i].number] = {saved.sections.size(), i};
        }
        saved.sections.push_back(name);
        sectionLines.push_back(std::move(lines));
    }
    if (saved.sections.empty()) {
        return saved;
    }

    // The set applied to fs9.cfg as it is: whatever a switch to another set
    // wrote there before, the sections come out the same.
    ProfileDocument after = ProfileDocument::Parse(settingsText);
    ReplaceControlsSections(after, ProfileDocument::Parse(saved.text));
    const std::string afterText = after.Text();
    const std::vector<std::string_view> before = WholeLines(settingsText);
    const LineEdits edits = DiffLines(before, WholeLines(afterText));
    for (size_t i = 0; i < before.size(); ++i) {
        if (!edits.deleted[i]) {
            continue;
        }
        LineNotKept line;
        line.number = i + 1;
        const auto found = placed.find(line.number);
        if (found == placed.end()) {
            // Not reached: a switch changes nothing outside the sections it replaces.
            line.text = before[i].substr(0, before[i].find_first_of("\r\n"));
            line.why = LineNotKept::Why::Changed;
        } else {
            const auto [section, at] = found->second;
            line.text = sectionLines[section][at].content;
            WhyNotKept(sectionLines[section], at, saved.sections[section], after, line);
        }
        saved.notKept.push_back(std::move(line));
    }
    return saved;
}

}  // namespace switcher
