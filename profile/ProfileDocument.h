#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profile/ProfileSyntax.h"

namespace profile {

// Why a document refuses to be saved.
enum class Refusal : uint8_t {
    None,           // it can be saved
    Utf16,          // the text is UTF-16
    NulBytes,       // the text holds NUL bytes
    TooLarge,       // the text is larger than a settings file is parsed
    UnwritableKey,  // a write was refused: its names or value would break the file's lines
};

// A profile file ("[section]" lines followed by "key=value" lines) held in memory:
// loaded once, listed, read and edited, saved once. Every line that no edit
// touches is written back with exactly the bytes it was read with.
//
// Name matching, for sections and keys: a name that occurs byte for byte is
// matched exactly; only when there is no exact match is the first match that
// ignores ASCII case taken. Of duplicate sections or keys the first is the one
// read, written and erased.
class ProfileDocument {
  public:
    ProfileDocument() = default;

    // Parses `text`. Never fails: text that is not a profile file (NUL bytes,
    // UTF-16) is kept as it is, reads return what can be read, and the document
    // refuses to be saved (see Writable).
    static ProfileDocument Parse(std::string text);

    // The document's bytes as they would be saved. A document knows no files: its
    // caller reads the bytes it parses and writes these.
    std::string Text() const;

    // False when the text is not a profile file that can be rewritten safely
    // (holds NUL bytes or is UTF-16), or when a write was refused because its
    // names or value would break the file's lines (see WriteString); Reason()
    // then says why.
    bool Writable() const;
    const std::string& Reason() const;
    Refusal ReasonKind() const;

    // Section names in file order, each once as first written.
    std::vector<std::string> SectionNames() const;
    // Key names of a section in file order; none when the section is missing.
    std::vector<std::string> KeyNames(std::string_view section) const;
    // The value as stored (trimmed of spaces and tabs), or nothing when the
    // section or key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // The value, or `fallback` when the section or key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;

    // One line of the parsed text.
    struct TextLine {
        size_t number = 0;         // counted from 1
        std::string_view content;  // without the ending
        std::string_view ending;   // "\r\n", "\n", "\r", or empty for a last line without one
        LineKind kind = LineKind::Blank;
    };
    // The lines of a section as they stand in the parsed text: its "[name]"
    // line and every line after it up to the next section line, of duplicate
    // sections the first, as reads find it. None when there is no such
    // section, or when it was made by a write or erased. Meant for a document
    // as parsed: lines written since are left out. Valid while the document
    // lives unchanged.
    std::vector<TextLine> ParsedSectionLines(std::string_view section) const;
    // The ending that written lines get: that of the text's first line that
    // has one, CR LF for a text without any.
    const std::string& LineEnding() const;

    // Sets a key's value, creating the section (at the end of the file) and the
    // key (after the last key line of its section) as needed. An existing key
    // line keeps its spacing and line ending; only the value's bytes change. A
    // write that cannot be stored as one line (a line break or NUL anywhere, "]"
    // in the section name, "=" in the key, a key that would read as a comment or
    // a section line, names with outer blanks) is not made, and the document
    // refuses to be saved from then on.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // Removes the section and all its keys. Comments and blank lines that
    // follow its last key stay, as they usually belong to what follows. A
    // section written again before the next Save lands where the erased one
    // stood, ahead of other sections of the same name.
    void EraseSection(std::string_view section);

    // Makes `section` hold exactly the keys of the same section of `source`:
    // does what EraseSection(section) followed by WriteString(section, key,
    // source.ReadString(section, key, "0")) for every key of
    // source.KeyNames(section), in order, does, without the copies: key lines of
    // the source that read back as written ("key=value" with this document's
    // line ending) are taken over as they lie in the source's text, which this
    // document then shares. Returns the number of keys so written.
    size_t ReplaceSectionFrom(const ProfileDocument& source, std::string_view section);

  private:
    // Whole lines lying one after the other in one store: [begin, begin + size)
    // of added_ (store 0) or of texts_[store - 1]. A single line is a Span too.
    struct Span {
        uint32_t begin = 0;
        uint32_t size = 0;
        uint16_t store = 0;
    };

    // A key line of a section and the FoldedHash of its name.
    struct Key {
        Span line;
        uint32_t hash = 0;
    };

    // The key lines of a section, found by name.
    struct KeyIndex {
        bool built = false;
        std::vector<Key> keys;        // every key line, in file order
        std::vector<uint32_t> table;  // keys by hash (position + 1), for many keys
        bool sharedHash = false;      // two keys in the table have the same hash
    };

    // A "[name]" line and the lines after it, up to the next section line. As
    // parsed, `body` runs up to the last key line and `tail` holds the comments,
    // blank and other lines after it; new keys go to the end of `body`, so its
    // first `parsedSpans` spans are lines as parsed (values replaced in place
    // included) and the rest lines written since. An erased section drops its
    // header and its body and keeps the tail; written again, it comes back in its
    // place.
    struct Section {
        std::string name;
        uint32_t nameHash = 0;
        uint32_t headerNumber = 0;  // line number of the header as parsed; 0 when written
        Span header;
        std::vector<Span> body;
        uint32_t parsedSpans = 0;
        Span tail;
        bool live = true;
        bool erased = false;
        // Built on the first lookup into the section, since most sections of a
        // settings file are never looked into; a const lookup may build it, so a
        // document must not be used from two threads at once.
        mutable KeyIndex index;
    };

    // One line of a span: its text, its ending and what kind of line it is.
    struct LineView {
        Span line;
        std::string_view content;
        std::string_view ending;
        LineSyntax syntax;
    };

    std::string_view StoreText(uint16_t store) const;
    template <typename Visit>
    void ForEachLineOf(const Span& span, Visit visit) const;
    LineView LineOf(const Span& line) const;
    static std::string_view KeyNameOf(const LineView& line);
    template <typename Visit>
    void ForEachSpan(Visit visit) const;

    Span StoreLine(std::string_view a, std::string_view b, std::string_view c,
                   std::string_view ending);
    Span AddHeaderLine(std::string_view name);
    static void AppendSpan(Section& section, const Span& span);
    void ReplaceValue(Section& section, Key& key, std::string_view value);
    bool Refuse(std::string_view section, std::string_view key, std::string_view value,
                bool sectionChecked);

    void Write(std::string_view section, std::string_view key, uint32_t keyHash,
               std::string_view value, bool storable);
    size_t SectionToWrite(std::string_view section);
    size_t ReplaceSectionInBulk(const ProfileDocument& source, const Section& from,
                                std::string_view section);
    uint16_t StoreOf(const ProfileDocument& source, uint16_t store,
                     std::vector<std::pair<uint16_t, uint16_t>>& known);

    size_t OwnBytes() const;
    void Drop(const Span& span);
    void Compact();

    size_t FindSection(std::string_view name, uint32_t hash, bool includeErased) const;
    void IndexSection(uint32_t section);
    KeyIndex& Keys(const Section& section) const;
    size_t FindKey(const KeyIndex& index, std::string_view key, uint32_t hash) const;
    static void AddKey(KeyIndex& index, const Span& line, uint32_t hash);
    static void SizeKeyTable(KeyIndex& index, size_t count);
    static void IndexKey(KeyIndex& index, uint32_t position);

    // texts_[0] is the text as parsed; the texts of other documents follow, whose
    // lines a ReplaceSectionFrom took over without copying them. They are never
    // changed, so documents share them.
    std::vector<std::shared_ptr<const std::string>> texts_;
    std::string added_;     // the bytes of lines written since, and of lines compacted
    size_t deadBytes_ = 0;  // bytes of added_ and texts_[0] that no line uses any more
    std::string reason_;
    Refusal reasonKind_ = Refusal::None;
    std::string newline_ = "\r\n";
    Span bom_;             // the byte-order mark, if any
    Span preamble_;        // the lines before the first section
    bool opaque_ = false;  // too large to be parsed: kept as it is
    std::vector<Section> sections_;
    std::vector<uint32_t> sectionTable_;            // sections by hash (index + 1)
    size_t lastWritten_ = static_cast<size_t>(-1);  // section of the last WriteString
    std::string lastWrittenName_;                   // and the name it was asked for
};

}  // namespace profile
