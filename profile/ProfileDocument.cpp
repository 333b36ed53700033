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

// Whether the last line of a span of whole lines has no ending.
bool LacksEnding(std::string_view bytes) {
    return !bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r';
}

}  // namespace

// ---------------------------------------------------------------- loading and saving

ProfileDocument ProfileDocument::Parse(std::string text) {
    ProfileDocument doc;
    doc.texts_.push_back(std::make_shared<const std::string>(std::move(text)));
    const std::string_view t = *doc.texts_.front();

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
    const uint32_t bomLength = t.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    doc.bom_ = {0, bomLength, 1};

    // Where the lines of the section being read begin, end, and end their keys.
    size_t bodyBegin = 0;
    size_t keyEnd = 0;
    auto close = [&doc, &bodyBegin, &keyEnd](size_t end) {
        Section& section = doc.sections_.back();
        if (keyEnd > bodyBegin) {
            section.body.push_back(
                {static_cast<uint32_t>(bodyBegin), static_cast<uint32_t>(keyEnd - bodyBegin), 1});
            section.parsedSpans = 1;
        }
        section.tail = {static_cast<uint32_t>(keyEnd), static_cast<uint32_t>(end - keyEnd), 1};
    };
    bool newlineFound = false;
    uint32_t number = 0;
    for (size_t next = bomLength; next < t.size();) {
        const ScannedLine scanned = ScanLine(t, next);
        const size_t begin = scanned.begin;
        next = scanned.contentEnd + scanned.endingLength;
        ++number;
        if (!newlineFound && scanned.endingLength != 0) {
            doc.newline_.assign(t.substr(scanned.contentEnd, scanned.endingLength));
            newlineFound = true;
        }
        const LineSyntax& syntax = scanned.syntax;
        if (syntax.kind == LineKind::Section) {
            if (doc.sections_.empty()) {
                doc.preamble_ = {bomLength, static_cast<uint32_t>(begin - bomLength), 1};
            } else {
                close(begin);
            }
            Section section;
            section.name.assign(t.substr(begin + syntax.nameBegin, syntax.nameLength));
            section.nameHash = FoldedHash(section.name);
            section.headerNumber = number;
            section.header = {static_cast<uint32_t>(begin), static_cast<uint32_t>(next - begin), 1};
            doc.sections_.push_back(std::move(section));
            bodyBegin = keyEnd = next;
        } else if (syntax.kind == LineKind::Key && !doc.sections_.empty()) {
            keyEnd = next;
        }
    }
    if (doc.sections_.empty()) {
        doc.preamble_ = {bomLength, static_cast<uint32_t>(t.size() - bomLength), 1};
    } else {
        close(t.size());
    }
    for (uint32_t i = 0; i < doc.sections_.size(); ++i) {
        doc.IndexSection(i);
    }
    return doc;
}

// Calls visit(span) for every span in the order of the saved text.
template <typename Visit>
void ProfileDocument::ForEachSpan(Visit visit) const {
    visit(preamble_);
    for (const Section& section : sections_) {
        if (section.live) {
            visit(section.header);
            for (const Span& span : section.body) {
                visit(span);
            }
            visit(section.tail);
        } else {
            // Erased for good: what followed its last key stays, without the
            // blank lines that separated it from the section.
            Span rest = section.tail;
            ForEachLineOf(section.tail, [&rest](const LineView& line) {
                if (line.syntax.kind != LineKind::Blank) {
                    return false;
                }
                rest.begin += line.line.size;
                rest.size -= line.line.size;
                return true;
            });
            visit(rest);
        }
    }
}

std::string ProfileDocument::Text() const {
    if (opaque_) {
        return *texts_.front();
    }
    // Only the last line of the file can lack an ending; when a line comes
    // after it, it gets the file's own.
    size_t size = bom_.size;
    bool lastLacksEnding = false;
    ForEachSpan([&](const Span& span) {
        if (span.size != 0) {
            size += (lastLacksEnding ? newline_.size() : 0) + span.size;
            lastLacksEnding = LacksEnding(StoreText(span.store).substr(span.begin, span.size));
        }
    });

    std::string out;
    out.reserve(size);
    out.append(StoreText(bom_.store).substr(bom_.begin, bom_.size));
    lastLacksEnding = false;
    ForEachSpan([&](const Span& span) {
        if (span.size != 0) {
            if (lastLacksEnding) {
                out += newline_;
            }
            const std::string_view bytes = StoreText(span.store).substr(span.begin, span.size);
            out.append(bytes);
            lastLacksEnding = LacksEnding(bytes);
        }
    });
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
        names.emplace_back(KeyNameOf(LineOf(key.line)));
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
    const LineView line = LineOf(index.keys[position].line);
    return std::string(ValueOf(line.content, line.syntax.equals));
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
    if (found == kNone || sections_[found].headerNumber == 0 || sections_[found].erased) {
        return lines;
    }
    const Section& s = sections_[found];
    size_t number = s.headerNumber;
    auto add = [&lines, &number](const LineView& line) {
        lines.push_back({number++, line.content, line.ending, line.syntax.kind});
        return true;
    };
    ForEachLineOf(s.header, add);
    for (uint32_t i = 0; i < s.parsedSpans; ++i) {
        ForEachLineOf(s.body[i], add);
    }
    ForEachLineOf(s.tail, add);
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

// The section a write to `section` goes to, made and brought back as needed:
// the one written last when the name is the same, else the first of the name
// byte for byte, else the first ignoring case, erased ones included, so that
// one written again comes back in place; a new one at the end when there is
// none. For a name that Refuse has let through.
size_t ProfileDocument::SectionToWrite(std::string_view section) {
    size_t found = lastWritten_;
    if (found == kNone || lastWrittenName_ != section) {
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
            Drop(s.header);
            s.header = AddHeaderLine(section);
            s.headerNumber = 0;
            s.name.assign(section);
        }
    }
    return found;
}

// WriteString, for a key whose FoldedHash is known. `storable` when the key and
// the value are known to pass Refuse, as those of a key line of a text file do.
void ProfileDocument::Write(std::string_view section, std::string_view key, uint32_t keyHash,
                            std::string_view value, bool storable) {
    // A switch writes a section's keys one after the other: the section found
    // last is kept at hand, and its name is known to be fine.
    const bool known = lastWritten_ != kNone && lastWrittenName_ == section;
    if (opaque_ || ((!known || !storable) && Refuse(section, key, value, known))) {
        return;
    }
    Section& s = sections_[SectionToWrite(section)];
    KeyIndex& index = Keys(s);
    const size_t position = FindKey(index, key, keyHash);
    if (position != kNone) {
        ReplaceValue(s, index.keys[position], value);
        return;
    }
    const Span line = StoreLine(key, "=", value, newline_);
    AppendSpan(s, line);
    AddKey(index, line, keyHash);
}

void ProfileDocument::EraseSection(std::string_view section) {
    const size_t found = FindSection(section, FoldedHash(section), false);
    if (opaque_ || found == kNone) {
        return;
    }
    Section& s = sections_[found];
    s.live = false;
    s.erased = true;
    for (const Span& span : s.body) {
        Drop(span);
    }
    s.body = {};
    s.parsedSpans = 0;
    s.index = KeyIndex();
    s.index.built = true;
    // The bytes no line uses any more are let go once they are seven eighths
    // of what the document holds itself, as when a switch replaces most
    // sections: the copy of the rest is then small beside the text let go.
    const size_t own = OwnBytes();
    if (deadBytes_ > 7 * (own - std::min(own, deadBytes_))) {
        Compact();
    }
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
    const Section& from = source.sections_[found];
    // The key lines of a text file hold no line break, "=" in the key or outer
    // blanks; only a file with NUL bytes, which never passes as Writable, has
    // keys or values that a write refuses. Those, and a section name that
    // cannot be written, take the way of single writes, which says why.
    const bool storable = source.reason_.empty();
    if (storable && !opaque_ && !HoldsLineBreakOrNul(section, ']') && !HasOuterBlanks(section)) {
        const size_t written = ReplaceSectionInBulk(source, from, section);
        if (written != kNone) {
            return written;
        }
    }
    // Every key is read by its own name: of duplicates the first is found, whose
    // value is the one written.
    const KeyIndex& keys = source.Keys(from);
    for (const Key& key : keys.keys) {
        const std::string_view name = KeyNameOf(source.LineOf(key.line));
        const LineView line = source.LineOf(keys.keys[source.FindKey(keys, name, key.hash)].line);
        Write(section, name, key.hash, ValueOf(line.content, line.syntax.equals), storable);
    }
    return keys.keys.size();
}

// ReplaceSectionFrom for a source whose keys and values all pass Refuse and a
// section name that does: builds the section's lines at once, taking over the
// source's key lines where they read back as written. Returns the number of
// the source's keys, or kNone when the section to write already holds keys,
// which single writes then handle.
size_t ProfileDocument::ReplaceSectionInBulk(const ProfileDocument& source, const Section& from,
                                             std::string_view section) {
    struct SourceKey {
        LineView line;
        std::string_view name;
        std::string_view value;
        uint32_t hash = 0;
        uint32_t group = 0;
    };
    std::vector<SourceKey> keys;
    for (const Span& span : from.body) {
        source.ForEachLineOf(span, [&keys](const LineView& line) {
            if (line.syntax.kind == LineKind::Key) {
                const std::string_view name = KeyNameOf(line);
                keys.push_back(
                    {line, name, ValueOf(line.content, line.syntax.equals), FoldedHash(name), 0});
            }
            return true;
        });
    }
    if (keys.empty()) {
        return 0;
    }
    Section& target = sections_[SectionToWrite(section)];
    if (!target.body.empty()) {
        return kNone;
    }

    // As single writes would leave them: keys whose names differ only in ASCII
    // case make one line, named as the first of them and holding the value of
    // the last; each key's value is that of the first key of its name byte for
    // byte, as a read finds it.
    struct Group {
        uint32_t first = 0;
        uint32_t value = 0;
    };
    std::vector<Group> groups;
    size_t tableSize = 16;
    while (tableSize < 2 * keys.size()) {
        tableSize *= 2;
    }
    std::vector<uint32_t> table(tableSize, 0);  // key position + 1
    const size_t mask = tableSize - 1;
    for (uint32_t i = 0; i < keys.size(); ++i) {
        SourceKey& key = keys[i];
        uint32_t exact = i;
        size_t group = kNone;
        size_t slot = key.hash & mask;
        for (; table[slot] != 0; slot = (slot + 1) & mask) {
            const uint32_t j = table[slot] - 1;
            if (keys[j].hash != key.hash) {
                continue;
            }
            if (keys[j].name == key.name) {
                exact = std::min(exact, j);
            }
            if (group == kNone && EqualsIgnoringAsciiCase(keys[j].name, key.name)) {
                group = keys[j].group;
            }
        }
        table[slot] = i + 1;
        if (group == kNone) {
            group = groups.size();
            groups.push_back({i, exact});
        } else {
            groups[group].value = exact;
        }
        key.group = static_cast<uint32_t>(group);
    }

    std::vector<std::pair<uint16_t, uint16_t>> stores;  // the source's and this document's
    for (const Group& group : groups) {
        const SourceKey& key = keys[group.first];
        const std::string_view value = keys[group.value].value;
        const LineView& line = key.line;
        // "key=value" and this document's ending, as a write makes the line.
        const bool asWritten = group.first == group.value && line.line.store != 0 &&
                               line.ending == newline_ && key.name.data() == line.content.data() &&
                               key.name.size() == line.syntax.equals &&
                               value.size() == line.content.size() - line.syntax.equals - 1;
        const uint16_t store = asWritten ? StoreOf(source, line.line.store, stores) : 0;
        AppendSpan(target, store != 0 ? Span{line.line.begin, line.line.size, store}
                                      : StoreLine(key.name, "=", value, newline_));
    }
    target.index = KeyIndex();  // built from the lines on the next lookup
    return keys.size();
}

// This document's store for the source's text `store`, added when it has none;
// 0 when no more stores can be added, and the lines are copied instead.
uint16_t ProfileDocument::StoreOf(const ProfileDocument& source, uint16_t store,
                                  std::vector<std::pair<uint16_t, uint16_t>>& known) {
    for (const auto& [theirs, ours] : known) {
        if (theirs == store) {
            return ours;
        }
    }
    const std::shared_ptr<const std::string>& text = source.texts_[store - 1];
    uint16_t ours = 0;
    for (size_t i = 0; i < texts_.size() && ours == 0; ++i) {
        if (texts_[i] == text) {
            ours = static_cast<uint16_t>(i + 1);
        }
    }
    if (ours == 0 && texts_.size() < UINT16_MAX) {
        texts_.push_back(text);
        ours = static_cast<uint16_t>(texts_.size());
    }
    known.emplace_back(store, ours);
    return ours;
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

std::string_view ProfileDocument::StoreText(uint16_t store) const {
    return store == 0 ? std::string_view(added_) : std::string_view(*texts_[store - 1]);
}

// Calls visit(line) for the lines of `span` in order, while it returns true.
template <typename Visit>
void ProfileDocument::ForEachLineOf(const Span& span, Visit visit) const {
    if (span.size == 0) {
        return;
    }
    // Cut at the span's end: a last line without an ending may have bytes of
    // other lines after it in the store.
    const std::string_view text = StoreText(span.store).substr(0, size_t{span.begin} + span.size);
    for (size_t at = span.begin; at < text.size();) {
        const ScannedLine scanned = ScanLine(text, at);
        const size_t end = scanned.contentEnd + scanned.endingLength;
        const LineView line{
            {static_cast<uint32_t>(at), static_cast<uint32_t>(end - at), span.store},
            text.substr(at, scanned.contentEnd - at),
            text.substr(scanned.contentEnd, scanned.endingLength),
            scanned.syntax};
        if (!visit(line)) {
            return;
        }
        at = end;
    }
}

ProfileDocument::LineView ProfileDocument::LineOf(const Span& line) const {
    LineView view;
    ForEachLineOf(line, [&view](const LineView& found) {
        view = found;
        return false;
    });
    return view;
}

std::string_view ProfileDocument::KeyNameOf(const LineView& line) {
    return KeyOf(line.content, line.syntax.equals);
}

// A line of the bytes a, b and c followed by `ending`, appended to added_.
ProfileDocument::Span ProfileDocument::StoreLine(std::string_view a, std::string_view b,
                                                 std::string_view c, std::string_view ending) {
    const size_t begin = added_.size();
    added_.append(a).append(b).append(c).append(ending);
    return {static_cast<uint32_t>(begin), static_cast<uint32_t>(added_.size() - begin), 0};
}

// "[name]", for a name that Refuse has let through.
ProfileDocument::Span ProfileDocument::AddHeaderLine(std::string_view name) {
    return StoreLine("[", name, "]", newline_);
}

// Puts a written line at the end of a section's body, in one span with the
// written line before it when they lie one after the other.
void ProfileDocument::AppendSpan(Section& section, const Span& span) {
    if (section.body.size() > section.parsedSpans) {
        Span& last = section.body.back();
        if (last.store == span.store && size_t{last.begin} + last.size == span.begin) {
            last.size += span.size;
            return;
        }
    }
    section.body.push_back(span);
}

// Puts `value` in place of the value of a key line, keeping the rest of its
// bytes: the key as written, the spacing, anything after the value, the ending.
void ProfileDocument::ReplaceValue(Section& section, Key& key, std::string_view value) {
    const LineView old = LineOf(key.line);
    const std::string_view oldValue = ValueOf(old.content, old.syntax.equals);
    // The pieces are copied, since the new line is appended to the store the
    // old one may lie in.
    const auto valueBegin = static_cast<size_t>(oldValue.data() - old.content.data());
    const std::string before(old.content.substr(0, valueBegin));
    const std::string after(old.content.substr(valueBegin + oldValue.size()));
    const std::string ending(old.ending);
    const Span line = StoreLine(before, value, after, ending);
    // The span that holds the old line is cut around it.
    const Span& was = key.line;
    for (size_t i = 0; i < section.body.size(); ++i) {
        const Span span = section.body[i];
        if (span.store != was.store || was.begin < span.begin ||
            was.begin >= size_t{span.begin} + span.size) {
            continue;
        }
        Span pieces[3];
        size_t count = 0;
        if (was.begin > span.begin) {
            pieces[count++] = {span.begin, was.begin - span.begin, span.store};
        }
        pieces[count++] = line;
        const uint32_t wasEnd = was.begin + was.size;
        if (wasEnd < span.begin + span.size) {
            pieces[count++] = {wasEnd, span.begin + span.size - wasEnd, span.store};
        }
        section.body[i] = pieces[0];
        section.body.insert(section.body.begin() + static_cast<std::ptrdiff_t>(i) + 1, pieces + 1,
                            pieces + count);
        if (i < section.parsedSpans) {
            section.parsedSpans += static_cast<uint32_t>(count - 1);
        }
        break;
    }
    Drop(key.line);
    key.line = line;
}

// ---------------------------------------------------------------- compacting

// The bytes the document holds itself: its parsed text and the written lines.
size_t ProfileDocument::OwnBytes() const {
    return added_.size() + (!texts_.empty() && texts_.front() ? texts_.front()->size() : 0);
}

// Notes that no line uses the bytes of `span` any more.
void ProfileDocument::Drop(const Span& span) {
    if (span.store <= 1) {
        deadBytes_ += span.size;
    }
}

// Copies the bytes that lines still use of the parsed text and of added_ into a
// new added_, and lets the rest go. Key indexes are built again on use.
void ProfileDocument::Compact() {
    const size_t own = OwnBytes();
    std::string fresh;
    fresh.reserve(own - std::min(own, deadBytes_));
    auto move = [this, &fresh](Span& span) {
        if (span.store > 1) {
            return;
        }
        const std::string_view bytes = span.size == 0
                                           ? std::string_view()
                                           : StoreText(span.store).substr(span.begin, span.size);
        span = {static_cast<uint32_t>(fresh.size()), span.size, 0};
        fresh.append(bytes);
    };
    move(bom_);
    move(preamble_);
    for (Section& section : sections_) {
        move(section.header);
        for (Span& span : section.body) {
            move(span);
        }
        move(section.tail);
        section.index = KeyIndex();
    }
    if (!texts_.empty()) {
        texts_.front().reset();
    }
    added_ = std::move(fresh);
    deadBytes_ = 0;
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

// The key index of a section, built on first use from its key lines.
ProfileDocument::KeyIndex& ProfileDocument::Keys(const Section& section) const {
    KeyIndex& index = section.index;
    if (index.built) {
        return index;
    }
    index.built = true;
    for (const Span& span : section.body) {
        ForEachLineOf(span, [&index](const LineView& line) {
            if (line.syntax.kind == LineKind::Key) {
                index.keys.push_back({line.line, FoldedHash(KeyNameOf(line))});
            }
            return true;
        });
    }
    SizeKeyTable(index, index.keys.size());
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
        const std::string_view name = KeyNameOf(LineOf(candidate.line));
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

void ProfileDocument::AddKey(KeyIndex& index, const Span& line, uint32_t hash) {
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
