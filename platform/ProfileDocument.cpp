#include "platform/ProfileDocument.h"

#include <algorithm>
#include <cerrno>

#include "platform/FileIo.h"
#include "platform/ProfileSyntax.h"

namespace platform {

using profile::LineKind;

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);
// Positions are kept in 32 bits; a settings file is a few hundred kilobytes.
constexpr size_t kLargestText = size_t{1} << 30;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool HasOuterBlanks(std::string_view name) {
    return !name.empty() && (IsBlank(name.front()) || IsBlank(name.back()));
}

bool HoldsLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

ProfileDocument ProfileDocument::Parse(std::string text) {
    ProfileDocument doc;
    doc.text_ = std::move(text);
    const std::string_view t = doc.text_;

    if (t.size() >= 2 &&
        ((t[0] == '\xFF' && t[1] == '\xFE') || (t[0] == '\xFE' && t[1] == '\xFF'))) {
        doc.reason_ = "not a text settings file (UTF-16)";
    } else if (t.find('\0') != std::string_view::npos) {
        doc.reason_ = "not a text settings file (holds NUL bytes)";
    }
    if (t.size() > kLargestText) {
        doc.opaque_ = true;
        if (doc.reason_.empty()) {
            doc.reason_ = "too large for a settings file";
        }
        return doc;
    }
    if (t.substr(0, 3) == "\xEF\xBB\xBF") {
        doc.bomLength_ = 3;
    }

    doc.lines_.reserve(static_cast<size_t>(std::count(t.begin(), t.end(), '\n')) + 1);
    bool newlineFound = false;
    Section* current = nullptr;
    profile::LineSplitter splitter(t, doc.bomLength_);
    size_t begin = 0;
    size_t contentEnd = 0;
    size_t endingLength = 0;
    while (splitter.Next(begin, contentEnd, endingLength)) {
        if (!newlineFound && endingLength != 0) {
            doc.newline_.assign(t.substr(contentEnd, endingLength));
            newlineFound = true;
        }
        const profile::LineSyntax syntax =
            profile::ClassifyLine(t.substr(begin, contentEnd - begin));
        Line line;
        line.begin = static_cast<uint32_t>(begin);
        line.length = static_cast<uint32_t>(contentEnd - begin);
        line.nameBegin = syntax.nameBegin;
        line.nameLength = syntax.nameLength;
        line.valueBegin = syntax.valueBegin;
        line.valueLength = syntax.valueLength;
        line.endingLength = static_cast<uint8_t>(endingLength);
        line.kind = syntax.kind;
        const auto index = static_cast<uint32_t>(doc.lines_.size());
        doc.lines_.push_back(line);

        if (syntax.kind == LineKind::Section) {
            if (current) {
                current->bodyEnd = index;
            } else {
                doc.preambleEnd_ = index;
            }
            Section section;
            section.name.assign(doc.Name(line));
            section.nameHash = profile::FoldedHash(section.name);
            section.header = index;
            section.bodyBegin = section.keyEnd = index + 1;
            doc.sections_.push_back(std::move(section));
            current = &doc.sections_.back();
        } else if (syntax.kind == LineKind::Key && current) {
            current->keyEnd = index + 1;
            current->keyLines.push_back(index);
            current->keyHashes.push_back(profile::FoldedHash(doc.Name(line)));
        }
    }
    const auto lineCount = static_cast<uint32_t>(doc.lines_.size());
    if (current) {
        current->bodyEnd = lineCount;
    } else {
        doc.preambleEnd_ = lineCount;
    }
    for (uint32_t i = 0; i < doc.sections_.size(); ++i) {
        doc.IndexSection(i);
    }
    return doc;
}

Status ProfileDocument::Load(const std::string& path) {
    std::string contents;
    Status read = ReadWholeFile(path, contents);
    if (!read) {
        *this = ProfileDocument();
        // A missing file reads as empty, as the platform reads it.
        return read.error() == ENOENT ? Status::Ok() : read;
    }
    *this = Parse(std::move(contents));
    return Status::Ok();
}

Status ProfileDocument::Save(const std::string& path) const {
    if (!reason_.empty()) {
        return Status::Error(0, path + ": " + reason_);
    }
    return ReplaceFile(path, Text());
}

std::string ProfileDocument::Text() const {
    if (opaque_) {
        return text_;
    }
    std::string out;
    out.reserve(text_.size() + added_.size() + newline_.size());
    out.append(text_, 0, bomLength_);
    bool lastLacksEnding = false;
    auto emit = [&](uint32_t index) {
        const Line& line = lines_[index];
        if (lastLacksEnding) {
            // Only the last line of the file can lack an ending; a line now
            // follows it.
            out += newline_;
        }
        const std::string& store = line.added ? added_ : text_;
        out.append(store, line.begin, line.length + line.endingLength);
        lastLacksEnding = line.endingLength == 0;
    };
    auto emitRange = [&](uint32_t from, uint32_t to) {
        for (uint32_t i = from; i < to; ++i) {
            emit(i);
        }
    };

    emitRange(0, preambleEnd_);
    for (const Section& section : sections_) {
        if (section.live) {
            emit(section.header);
            if (!section.erased) {
                emitRange(section.bodyBegin, section.keyEnd);
            }
            for (uint32_t line : section.added) {
                emit(line);
            }
            emitRange(section.keyEnd, section.bodyEnd);
        } else {
            // Erased for good: what followed its last key stays, without the
            // blank lines that separated it from the section.
            uint32_t from = section.keyEnd;
            while (from < section.bodyEnd && lines_[from].kind == LineKind::Blank) {
                ++from;
            }
            emitRange(from, section.bodyEnd);
        }
    }
    return out;
}

bool ProfileDocument::Writable() const {
    return reason_.empty();
}

const std::string& ProfileDocument::Reason() const {
    return reason_;
}

std::vector<std::string> ProfileDocument::SectionNames() const {
    std::vector<std::string> names;
    for (size_t i = 0; i < sections_.size(); ++i) {
        const Section& section = sections_[i];
        // Listed once, where the name first occurs byte for byte.
        if (section.live && FindSection(section.name, false) == i) {
            names.push_back(section.name);
        }
    }
    return names;
}

std::vector<std::string> ProfileDocument::KeyNames(std::string_view section) const {
    std::vector<std::string> names;
    const size_t found = FindSection(section, false);
    if (found == kNone) {
        return names;
    }
    const Section& s = sections_[found];
    names.reserve(s.keyLines.size());
    for (uint32_t line : s.keyLines) {
        names.emplace_back(Name(lines_[line]));
    }
    return names;
}

std::optional<std::string> ProfileDocument::Value(std::string_view section,
                                                  std::string_view key) const {
    const size_t found = FindSection(section, false);
    if (found == kNone) {
        return std::nullopt;
    }
    const Section& s = sections_[found];
    const size_t position = FindKey(s, key);
    if (position == kNone) {
        return std::nullopt;
    }
    return std::string(ValueOf(lines_[s.keyLines[position]]));
}

std::string ProfileDocument::ReadString(std::string_view section, std::string_view key,
                                        std::string_view fallback) const {
    std::optional<std::string> value = Value(section, key);
    return value ? std::move(*value) : std::string(fallback);
}

void ProfileDocument::WriteString(std::string_view section, std::string_view key,
                                  std::string_view value) {
    if (opaque_ || Refuse(section, key, value)) {
        return;
    }
    size_t found = FindSection(section, true);
    if (found == kNone) {
        Section created;
        created.name.assign(section);
        created.nameHash = profile::FoldedHash(section);
        created.header = AddLine("[", section, "]", newline_);
        sections_.push_back(std::move(created));
        found = sections_.size() - 1;
        IndexSection(static_cast<uint32_t>(found));
    } else if (!sections_[found].live) {
        Section& revived = sections_[found];
        revived.live = true;
        if (revived.name != section) {
            revived.header = AddLine("[", section, "]", newline_);
            revived.name.assign(section);
        }
    }
    Section& s = sections_[found];
    const size_t position = FindKey(s, key);
    if (position != kNone) {
        ReplaceValue(s.keyLines[position], value);
        return;
    }
    const uint32_t line = AddLine(key, "=", value, newline_);
    s.added.push_back(line);
    s.keyLines.push_back(line);
    s.keyHashes.push_back(profile::FoldedHash(key));
}

void ProfileDocument::EraseSection(std::string_view section) {
    const size_t found = FindSection(section, false);
    if (opaque_ || found == kNone) {
        return;
    }
    Section& s = sections_[found];
    s.live = false;
    s.erased = true;
    s.keyLines.clear();
    s.keyHashes.clear();
    s.added.clear();
}

std::string_view ProfileDocument::Content(const Line& line) const {
    const std::string& store = line.added ? added_ : text_;
    return std::string_view(store).substr(line.begin, line.length);
}

std::string_view ProfileDocument::Name(const Line& line) const {
    return Content(line).substr(line.nameBegin, line.nameLength);
}

std::string_view ProfileDocument::ValueOf(const Line& line) const {
    return Content(line).substr(line.valueBegin, line.valueLength);
}

uint32_t ProfileDocument::AddLine(std::string_view a, std::string_view b, std::string_view c,
                                  std::string_view ending) {
    Line line;
    line.begin = static_cast<uint32_t>(added_.size());
    added_.append(a).append(b).append(c);
    line.length = static_cast<uint32_t>(added_.size() - line.begin);
    added_.append(ending);
    line.endingLength = static_cast<uint8_t>(ending.size());
    line.added = true;
    const profile::LineSyntax syntax = profile::ClassifyLine(Content(line));
    line.kind = syntax.kind;
    line.nameBegin = syntax.nameBegin;
    line.nameLength = syntax.nameLength;
    line.valueBegin = syntax.valueBegin;
    line.valueLength = syntax.valueLength;
    lines_.push_back(line);
    return static_cast<uint32_t>(lines_.size() - 1);
}

void ProfileDocument::ReplaceValue(uint32_t index, std::string_view value) {
    const Line old = lines_[index];
    const std::string_view content = Content(old);
    // Copies, since the new line is appended to the store the old one may be in.
    const std::string before(content.substr(0, old.valueBegin));
    const std::string after(content.substr(old.valueBegin + old.valueLength));
    const std::string& store = old.added ? added_ : text_;
    const std::string ending = store.substr(old.begin + old.length, old.endingLength);
    const uint32_t replacement = AddLine(before, value, after, ending);
    lines_[index] = lines_[replacement];
    lines_.pop_back();
}

size_t ProfileDocument::FindSection(std::string_view name, bool includeErased) const {
    if (sectionTable_.empty()) {
        return kNone;
    }
    const uint32_t hash = profile::FoldedHash(name);
    const size_t mask = sectionTable_.size() - 1;
    size_t exact = kNone;
    size_t folded = kNone;
    for (size_t slot = hash & mask; sectionTable_[slot] != 0; slot = (slot + 1) & mask) {
        const size_t index = sectionTable_[slot] - 1;
        const Section& section = sections_[index];
        if (section.nameHash != hash || !(section.live || includeErased)) {
            continue;
        }
        if (section.name == name) {
            exact = std::min(exact, index);
        } else if (index < folded && profile::EqualsIgnoringAsciiCase(section.name, name)) {
            folded = index;
        }
    }
    return exact != kNone ? exact : folded;
}

size_t ProfileDocument::FindKey(const Section& section, std::string_view key) const {
    const uint32_t hash = profile::FoldedHash(key);
    size_t folded = kNone;
    const size_t count = section.keyHashes.size();
    for (size_t i = 0; i < count; ++i) {
        if (section.keyHashes[i] != hash) {
            continue;
        }
        const std::string_view name = Name(lines_[section.keyLines[i]]);
        if (name == key) {
            return i;
        }
        if (folded == kNone && profile::EqualsIgnoringAsciiCase(name, key)) {
            folded = i;
        }
    }
    return folded;
}

void ProfileDocument::IndexSection(uint32_t index) {
    // Keeps the table at most half full; grows it by rebuilding.
    if (sectionTable_.size() < 2 * (size_t{index} + 1)) {
        const size_t size = std::max<size_t>(16, sectionTable_.size() * 2);
        sectionTable_.assign(size, 0);
        for (uint32_t i = 0; i < index; ++i) {
            IndexSection(i);
        }
    }
    const size_t mask = sectionTable_.size() - 1;
    size_t slot = sections_[index].nameHash & mask;
    while (sectionTable_[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    sectionTable_[slot] = index + 1;
}

bool ProfileDocument::Refuse(std::string_view section, std::string_view key,
                             std::string_view value) {
    const char* why = nullptr;
    if (HoldsLineBreakOrNul(section) || HoldsLineBreakOrNul(key) || HoldsLineBreakOrNul(value)) {
        why = "a line break or NUL byte cannot be written";
    } else if (section.find(']') != std::string_view::npos) {
        why = "a section name cannot hold \"]\"";
    } else if (key.find('=') != std::string_view::npos) {
        why = "a key name cannot hold \"=\"";
    } else if (HasOuterBlanks(section) || HasOuterBlanks(key)) {
        why = "a name cannot begin or end with a blank";
    } else if (!key.empty() && (key.front() == ';' || key.front() == '[')) {
        why = "a key name cannot begin with \";\" or \"[\"";
    }
    if (!why) {
        return false;
    }
    if (reason_.empty()) {
        reason_ = "refused to write key \"" + std::string(key) + "\" of section \"" +
                  std::string(section) + "\": " + why;
    }
    return true;
}

}  // namespace platform
