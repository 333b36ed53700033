#pragma once

#include <cstdint>
#include <string_view>

namespace platform::profile {

// What one line of a profile file is, judged by its text without the line ending.
enum class LineKind : uint8_t {
    Blank,    // nothing but spaces and tabs
    Comment,  // first non-blank character is ';'
    Section,  // first non-blank character is '['
    Key,      // holds '=' and is neither of the above
    Other,    // any other text: kept, but not a key
};

// A classified line. For a section line `name` is the section name; for a key
// line `name` is the key and `value` its value. Both are positions relative to
// the start of the line, already trimmed of spaces and tabs.
struct LineSyntax {
    LineKind kind = LineKind::Blank;
    uint32_t nameBegin = 0;
    uint32_t nameLength = 0;
    uint32_t valueBegin = 0;
    uint32_t valueLength = 0;
};

// Classifies `line` (its text without the line ending):
// - "[name]" lines: the name is the text after '[' up to the first ']', or to the
//   end of the line when there is none, trimmed;
// - "key=value" lines: the key is the text before the first '=', the value the
//   text after it, both trimmed.
LineSyntax ClassifyLine(std::string_view line);

// Cuts a text into lines. A line ends at LF, at CR LF or at a lone CR; the last
// line may have no ending.
class LineSplitter {
  public:
    LineSplitter(std::string_view text, size_t from) : text_(text), position_(from) {}

    // The next line: its text is [begin, contentEnd), its ending the
    // `endingLength` bytes after that. False when the text is used up.
    bool Next(size_t& begin, size_t& contentEnd, size_t& endingLength);

  private:
    std::string_view text_;
    size_t position_;
    size_t nextLf_ = 0;  // position of the next LF at or after position_, or the size
    bool lfKnown_ = false;
};

// Names compare byte for byte, or ignoring the case of ASCII letters only.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// A hash that is equal for names that are equal ignoring ASCII case.
uint32_t FoldedHash(std::string_view name);

}  // namespace platform::profile
