#include "profile/ProfileDocument.h"

#include <algorithm>

namespace profile {

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);
// Positions are kept in 32 bits; a settings file is a few hundred kilobytes.
constexpr size_t kLargestText = size_t{1} << 30;
// Sections with fewer keys are searched key by key; larger ones get an index,
// kept at most half full.
constexpr size_t kIndexedFrom = 16;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool HasOuterBlanks(std::string_view name) {
    return !name.empty() && (IsBlank(name.front()) || IsBlank(name.back()));
}

}  // namespace

// ---------------------------------------------------------------- loading and saving

ProfileDocument ProfileDocument::Parse(std::string text) {
    ProfileDocument doc;
    doc.text_ = std::move(text);
    const std::string_view t = doc.text_;

    if (t.size() >= 2 &&
        ((t[0] == '\xFF' && t[1] == '\xFE') || (t[0] == '\xFE' && t[1] == '\xFF'))) {
        doc.reason_ = "not a text settings file (UTF-16)";
        doc.reasonKind_ = Refusal::Utf16;
    } else if (t.find('\0') != std::string_view::npos) {
        doc.reason_ = "not a text settings file (holds NUL bytes)";
        doc.reasonKind_ = Refusal::NulBytes;
    }
    if (t.size() > kLargestText) {
        doc.opaque_ = true;
        if (doc.reason_.empty()) {
            doc.reason_ = "too large for a settings file";
            doc.reasonKind_ = Refusal::TooLarge;
        }
        return doc;
    }
    if (t.substr(0, 3) == "\xEF\xBB\xBF") {
        doc.bomLength_ = 3;
    }

    // Room for lines of 40 bytes on average, as settings files have them; a
    // file of shorter lines makes the list grow once or twice.
    doc.lines_.reserve(t.size() / 40 + 16);
    bool newlineFound = false;
    for (size_t next = doc.bomLength_; next < t.size();) {
        const ScannedLine scanned = ScanLine(t, next);
        const size_t begin = scanned.begin;
        const size_t contentEnd = scanned.contentEnd;
        const size_t endingLength = scanned.endingLength;
        const LineSyntax& syntax = scanned.syntax;
        next = contentEnd + endingLength;
        if (!newlineFound && endingLength != 0) {
            doc.newline_.assign(t.substr(contentEnd, endingLength));
            newlineFound = true;
        }
        const std::string_view content = t.substr(begin, contentEnd - begin);
        const auto index = static_cast<uint32_t>(doc.lines_.size());
        doc.lines_.push_back({static_cast<uint32_t>(begin), static_cast<uint32_t>(content.size()),
                              syntax.equals, static_cast<uint8_t>(endingLength), syntax.kind,
                              false});
        if (syntax.kind == LineKind::Section) {
            if (doc.sections_.empty()) {
                doc.preambleEnd_ = index;
            } else {
                doc.sections_.back().bodyEnd = index;
            }
            Section section;
            section.name.assign(content.substr(syntax.nameBegin, syntax.nameLength));
            section.nameHash = FoldedHash(section.name);
            section.header = index;
            section.bodyBegin = section.keyEnd = index + 1;
            doc.sections_.push_back(std::move(section));
        } else if (syntax.kind == LineKind::Key && !doc.sections_.empty()) {
            doc.sections_.back().keyEnd = index + 1;
            ++doc.sections_.back().keyLines;
        }
    }
    const auto lineCount = static_cast<uint32_t>(doc.lines_.size());
    if (doc.sections_.empty()) {
        doc.preambleEnd_ = lineCount;
    } else {
        doc.sections_.back().bodyEnd = lineCount;
    }
    for (uint32_t i = 0; i < doc.sections_.size(); ++i) {
        doc.IndexSection(i);
    }
    return doc;
}

// Calls visit(line) for every line in the order of the saved text.
template <typename Visit>
void ProfileDocument::ForEachLine(Visit visit) const {
    auto range = [&](uint32_t from, uint32_t to) {
        for (uint32_t i = from; i < to; ++i) {
            visit(lines_[i]);
        }
    };
    range(0, preambleEnd_);
    for (const Section& section : sections_) {
        if (section.live) {
            visit(LineAt(section.header));
            if (!section.erased) {
                range(section.bodyBegin, section.keyEnd);
            }
            for (uint32_t line : section.added) {
                visit(LineAt(line));
            }
            range(section.keyEnd, section.bodyEnd);
        } else {
            // Erased for good: what followed its last key stays, without the
            // blank lines that separated it from the section.
            uint32_t from = section.keyEnd;
            while (from < section.bodyEnd && lines_[from].kind == LineKind::Blank) {
                ++from;
            }
            range(from, section.bodyEnd);
        }
    }
}

std::string ProfileDocument::Text() const {
    if (opaque_) {
        return text_;
    }
    // Only the last line of the file can lack an ending; when a line comes
    // after it, it gets the file's own.
    size_t size = bomLength_;
    bool lastLacksEnding = false;
    ForEachLine([&](const Line& line) {
        size += (lastLacksEnding ? newline_.size() : 0) + line.length + line.endingLength;
        lastLacksEnding = line.endingLength == 0;
    });

    std::string out;
    out.reserve(size);
    out.append(text_, 0, bomLength_);
    // Lines that lie one after the other in the same store are copied in one go.
    const std::string* runStore = &text_;
    size_t runBegin = 0;
    size_t runEnd = 0;
    lastLacksEnding = false;
    ForEachLine([&](const Line& line) {
        const std::string* store = line.added ? &added_ : &text_;
        if (store != runStore || line.begin != runEnd || lastLacksEnding) {
            out.append(*runStore, runBegin, runEnd - runBegin);
            if (lastLacksEnding) {
                out += newline_;
            }
            runStore = store;
            runBegin = line.begin;
        }
        runEnd = size_t{line.begin} + line.length + line.endingLength;
        lastLacksEnding = line.endingLength == 0;
    });
    out.append(*runStore, runBegin, runEnd - runBegin);
    return out;
}

bool ProfileDocument::Writable() const {
    return reason_.empty();
}

const std::string& ProfileDocument::Reason() const {
    return reason_;
}

Refusal ProfileDocument::ReasonKind() const {
    return reasonKind_;
}

// ---------------------------------------------------------------- reading

std::vector<std::string> ProfileDocument::SectionNames() const {
    std::vector<std::string> names;
    for (size_t i = 0; i < sections_.size(); ++i) {
        const Section& section = sections_[i];
        // Listed once, where the name first occurs byte for byte.
        if (section.live && FindSection(section.name, section.nameHash, false) == i) {
            names.push_back(section.name);
        }
    }
    return names;
}

std::vector<std::string> ProfileDocument::KeyNames(std::string_view section) const {
    std::vector<std::string> names;
    const size_t found = FindSection(section, FoldedHash(section), false);
    if (found == kNone) {
        return names;
    }
    const KeyIndex& index = Keys(sections_[found]);
    names.reserve(index.keys.size());
    for (const Key& key : index.keys) {
        names.emplace_back(KeyName(LineAt(key.line)));
    }
    return names;
}

std::optional<std::string> ProfileDocument::Value(std::string_view section,
                                                  std::string_view key) const {
    const size_t found = FindSection(section, FoldedHash(section), false);
    if (found == kNone) {
        return std::nullopt;
    }
    const KeyIndex& index = Keys(sections_[found]);
    const size_t position = FindKey(index, key, FoldedHash(key));
    if (position == kNone) {
        return std::nullopt;
    }
    const Line& line = LineAt(index.keys[position].line);
    return std::string(ValueOf(Content(line), line.equals));
}

std::string ProfileDocument::ReadString(std::string_view section, std::string_view key,
                                        std::string_view fallback) const {
    std::optional<std::string> value = Value(section, key);
    return value ? std::move(*value) : std::string(fallback);
}

std::vector<ProfileDocument::TextLine> ProfileDocument::ParsedSectionLines(
    std::string_view section) const {
    std::vector<TextLine> lines;
    const size_t found = FindSection(section, FoldedHash(section), false);
    if (found == kNone || sections_[found].header >= lines_.size()) {
        return lines;
    }
    const Section& s = sections_[found];
    lines.reserve(s.bodyEnd - s.header);
    for (uint32_t i = s.header; i < s.bodyEnd; ++i) {
        const Line& line = lines_[i];
        const std::string& store = line.added ? added_ : text_;
        lines.push_back(
            {size_t{i} + 1, Content(line),
             std::string_view(store).substr(size_t{line.begin} + line.length, line.endingLength),
             line.kind});
    }
    return lines;
}

const std::string& ProfileDocument::LineEnding() const {
    return newline_;
}

// ---------------------------------------------------------------- editing

void ProfileDocument::WriteString(std::string_view section, std::string_view key,
                                  std::string_view value) {
    Write(section, key, FoldedHash(key), value, false);
}

// WriteString, for a key whose FoldedHash is known. `storable` when the key and
// the value are known to pass Refuse, as those of a key line of a text file do.
void ProfileDocument::Write(std::string_view section, std::string_view key, uint32_t keyHash,
                            std::string_view value, bool storable) {
    // A switch writes a section's keys one after the other: the section found
    // last is kept at hand, and its name is known to be fine.
    size_t found = lastWritten_;
    const bool known = found != kNone && lastWrittenName_ == section;
    if (opaque_ || ((!known || !storable) && Refuse(section, key, value, known))) {
        return;
    }
    if (!known) {
        // Erased sections count, so that one written again comes back in place.
        const uint32_t hash = FoldedHash(section);
        found = FindSection(section, hash, true);
        if (found == kNone) {
            Section created;
            created.name.assign(section);
            created.nameHash = hash;
            created.header = AddHeaderLine(section);
            sections_.push_back(std::move(created));
            found = sections_.size() - 1;
            IndexSection(static_cast<uint32_t>(found));
        }
        lastWritten_ = found;
        lastWrittenName_.assign(section);
    }
    Section& s = sections_[found];
    if (!s.live) {
        s.live = true;
        if (s.name != section) {
            s.header = AddHeaderLine(section);
            s.name.assign(section);
        }
    }
    KeyIndex& index = Keys(s);
    const size_t position = FindKey(index, key, keyHash);
    if (position != kNone) {
        ReplaceValue(index.keys[position].line, value);
        return;
    }
    Line line = StoreLine(key, "=", value, newline_);
    line.kind = LineKind::Key;
    line.equals = static_cast<uint32_t>(key.size());
    const uint32_t added = AddLine(line);
    s.added.push_back(added);
    AddKey(index, added, keyHash);
}

void ProfileDocument::EraseSection(std::string_view section) {
    const size_t found = FindSection(section, FoldedHash(section), false);
    if (opaque_ || found == kNone) {
        return;
    }
    Section& s = sections_[found];
    s.live = false;
    s.erased = true;
    // Written again, it most likely gets as many keys as it had; its key index
    // keeps its size.
    KeyIndex& index = s.index;
    const size_t had = index.built ? index.keys.size() : s.keyLines;
    index.keys.clear();
    index.keys.reserve(had);
    std::fill(index.table.begin(), index.table.end(), 0);
    index.sharedHash = false;
    SizeKeyTable(index, had);
    index.built = true;
    s.added.clear();
    s.added.reserve(had);
}

size_t ProfileDocument::ReplaceSectionFrom(const ProfileDocument& source,
                                           std::string_view section) {
    if (&source == this) {
        // Reads and writes meet in the same stores: copies first.
        const std::vector<std::string> keys = KeyNames(section);
        std::vector<std::string> values;
        values.reserve(keys.size());
        for (const std::string& key : keys) {
            values.push_back(ReadString(section, key, "0"));
        }
        EraseSection(section);
        for (size_t k = 0; k < keys.size(); ++k) {
            WriteString(section, keys[k], values[k]);
        }
        return keys.size();
    }
    const size_t found = source.FindSection(section, FoldedHash(section), false);
    EraseSection(section);
    if (found == kNone) {
        return 0;
    }
    const KeyIndex& from = source.Keys(source.sections_[found]);
    // Room for the new lines. A switch replaces most sections of the source
    // one after the other: when the stores must grow, they get room for all of
    // the source at once, rather than growing (and being copied) step by step.
    size_t bytes = added_.size();
    for (const Key& key : from.keys) {
        bytes += source.LineAt(key.line).length + newline_.size();
    }
    if (bytes > added_.capacity()) {
        added_.reserve(std::max({bytes, 2 * added_.capacity(),
                                 added_.size() + source.text_.size() + source.added_.size()}));
    }
    const size_t lines = written_.size() + from.keys.size();
    if (lines > written_.capacity()) {
        written_.reserve(
            std::max({lines, 2 * written_.capacity(),
                      written_.size() + source.lines_.size() + source.written_.size()}));
    }
    // The key lines of a text file hold no line break, "=" in the key or outer
    // blanks; only a file with NUL bytes, which never passes as Writable, has
    // keys or values that a write refuses.
    const bool storable = source.reason_.empty();
    // Every key is read by its own name: of duplicates the first is found, whose
    // value is the one written. When no two keys share a hash, that is the key
    // itself.
    const bool lookUp = from.table.empty() || from.sharedHash;
    for (const Key& key : from.keys) {
        const std::string_view name = source.KeyName(source.LineAt(key.line));
        const Line& line = lookUp
                               ? source.LineAt(from.keys[source.FindKey(from, name, key.hash)].line)
                               : source.LineAt(key.line);
        Write(section, name, key.hash, ValueOf(source.Content(line), line.equals), storable);
    }
    return from.keys.size();
}

bool ProfileDocument::Refuse(std::string_view section, std::string_view key, std::string_view value,
                             bool sectionChecked) {
    const std::string_view name = sectionChecked ? std::string_view() : section;
    const char* why = nullptr;
    if (HoldsLineBreakOrNul(name, ']') || HoldsLineBreakOrNul(key, '=') ||
        HoldsLineBreakOrNul(value)) {
        if (HoldsLineBreakOrNul(name) || HoldsLineBreakOrNul(key) || HoldsLineBreakOrNul(value)) {
            why = "a line break or NUL byte cannot be written";
        } else if (HoldsLineBreakOrNul(name, ']')) {
            why = "a section name cannot hold \"]\"";
        } else {
            why = "a key name cannot hold \"=\"";
        }
    } else if (HasOuterBlanks(name) || HasOuterBlanks(key)) {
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
        reasonKind_ = Refusal::UnwritableKey;
    }
    return true;
}

// ---------------------------------------------------------------- lines

const ProfileDocument::Line& ProfileDocument::LineAt(uint32_t index) const {
    return index < lines_.size() ? lines_[index] : written_[index - lines_.size()];
}

ProfileDocument::Line& ProfileDocument::LineAt(uint32_t index) {
    return index < lines_.size() ? lines_[index] : written_[index - lines_.size()];
}

std::string_view ProfileDocument::Content(const Line& line) const {
    const std::string& store = line.added ? added_ : text_;
    return std::string_view(store.data() + line.begin, line.length);
}

std::string_view ProfileDocument::KeyName(const Line& line) const {
    const char* p = (line.added ? added_ : text_).data() + line.begin;
    size_t begin = 0;
    size_t end = line.equals;
    while (begin < end && IsBlank(p[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(p[end - 1])) {
        --end;
    }
    return std::string_view(p + begin, end - begin);
}

// A line of the bytes a, b and c followed by `ending`, appended to added_; the
// caller says what kind of line it is.
ProfileDocument::Line ProfileDocument::StoreLine(std::string_view a, std::string_view b,
                                                 std::string_view c, std::string_view ending) {
    Line line;
    line.begin = static_cast<uint32_t>(added_.size());
    added_.append(a).append(b).append(c);
    line.length = static_cast<uint32_t>(added_.size() - line.begin);
    added_.append(ending);
    line.endingLength = static_cast<uint8_t>(ending.size());
    line.added = true;
    return line;
}

uint32_t ProfileDocument::AddLine(const Line& line) {
    written_.push_back(line);
    return static_cast<uint32_t>(lines_.size() + written_.size() - 1);
}

// "[name]", for a name that Refuse has let through.
uint32_t ProfileDocument::AddHeaderLine(std::string_view name) {
    Line line = StoreLine("[", name, "]", newline_);
    line.kind = LineKind::Section;
    return AddLine(line);
}

// Puts `value` in place of the value of a key line, keeping the rest of its
// bytes: the key as written, the spacing, anything after the value, the ending.
void ProfileDocument::ReplaceValue(uint32_t index, std::string_view value) {
    const Line old = LineAt(index);
    const std::string_view content = Content(old);
    const std::string_view oldValue = ValueOf(content, old.equals);
    // The pieces are copied, since the new line is appended to the store the
    // old one may lie in.
    const auto valueBegin = static_cast<size_t>(oldValue.data() - content.data());
    const std::string before(content.substr(0, valueBegin));
    const std::string after(content.substr(valueBegin + oldValue.size()));
    const std::string& store = old.added ? added_ : text_;
    const std::string ending = store.substr(old.begin + old.length, old.endingLength);
    Line line = StoreLine(before, value, after, ending);
    line.kind = LineKind::Key;
    line.equals = old.equals;
    LineAt(index) = line;
}

// ---------------------------------------------------------------- finding names

size_t ProfileDocument::FindSection(std::string_view name, uint32_t hash,
                                    bool includeErased) const {
    if (sectionTable_.empty()) {
        return kNone;
    }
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
        } else if (index < folded && EqualsIgnoringAsciiCase(section.name, name)) {
            folded = index;
        }
    }
    return exact != kNone ? exact : folded;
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

// The key index of a section, built on first use from its key lines as loaded.
ProfileDocument::KeyIndex& ProfileDocument::Keys(const Section& section) const {
    KeyIndex& index = section.index;
    if (index.built) {
        return index;
    }
    index.built = true;
    index.keys.reserve(section.keyLines);
    SizeKeyTable(index, section.keyLines);
    for (uint32_t line = section.bodyBegin; line < section.keyEnd; ++line) {
        if (lines_[line].kind == LineKind::Key) {
            AddKey(index, line, FoldedHash(KeyName(lines_[line])));
        }
    }
    return index;
}

size_t ProfileDocument::FindKey(const KeyIndex& index, std::string_view key, uint32_t hash) const {
    size_t exact = kNone;
    size_t folded = kNone;
    // Looks at the key at `position`; true when it matches byte for byte.
    auto consider = [&](size_t position) {
        const Key& candidate = index.keys[position];
        if (candidate.hash != hash) {
            return false;
        }
        const std::string_view name = KeyName(LineAt(candidate.line));
        if (name == key) {
            exact = std::min(exact, position);
            return true;
        }
        if (position < folded && EqualsIgnoringAsciiCase(name, key)) {
            folded = position;
        }
        return false;
    };
    if (index.table.empty()) {
        for (size_t i = 0; i < index.keys.size(); ++i) {
            if (consider(i)) {
                return i;  // the first exact match
            }
        }
    } else {
        const size_t mask = index.table.size() - 1;
        for (size_t slot = hash & mask; index.table[slot] != 0; slot = (slot + 1) & mask) {
            consider(index.table[slot] - 1);
        }
    }
    return exact != kNone ? exact : folded;
}

void ProfileDocument::AddKey(KeyIndex& index, uint32_t line, uint32_t hash) {
    index.keys.push_back({line, hash});
    const size_t count = index.keys.size();
    if (index.table.empty() && count < kIndexedFrom) {
        return;
    }
    if (index.table.size() < 2 * count) {
        SizeKeyTable(index, count);  // indexes the new key too
        return;
    }
    IndexKey(index, static_cast<uint32_t>(count - 1));
}

// Gives a section of `count` keys an index, when it has none big enough.
void ProfileDocument::SizeKeyTable(KeyIndex& index, size_t count) {
    if (count < kIndexedFrom || index.table.size() >= 2 * count) {
        return;
    }
    size_t size = std::max<size_t>(64, index.table.size());
    while (size < 2 * count) {
        size *= 2;
    }
    index.table.assign(size, 0);
    for (size_t i = 0; i < index.keys.size(); ++i) {
        IndexKey(index, static_cast<uint32_t>(i));
    }
}

void ProfileDocument::IndexKey(KeyIndex& index, uint32_t position) {
    const size_t mask = index.table.size() - 1;
    const uint32_t hash = index.keys[position].hash;
    size_t slot = hash & mask;
    while (index.table[slot] != 0) {
        if (index.keys[index.table[slot] - 1].hash == hash) {
            index.sharedHash = true;
        }
        slot = (slot + 1) & mask;
    }
    index.table[slot] = position + 1;
}

}  // namespace profile
