#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "text/Characters.h"

namespace profile {

// What one line of a profile file is, judged by its text without the line ending.
enum class LineKind : uint8_t {
    Blank,    // nothing but spaces and tabs
    Comment,  // first non-blank character is ';'
    Section,  // first non-blank character is '['
    Key,      // holds '=' and is neither of the above
    Other,    // any other text: kept, but not a key
};

// A classified line: for a section line the position of its name, for a key
// line the position of its first '=', relative to the start of the line.
struct LineSyntax {
    LineKind kind = LineKind::Blank;
    uint32_t nameBegin = 0;
    uint32_t nameLength = 0;
    uint32_t equals = 0;
};

// Classifies `line` (its text without the line ending). The name of a "[name]"
// line is the text after '[' up to the first ']', or to the end of the line when
// there is none, trimmed.
LineSyntax ClassifyLine(std::string_view line);

// One line of a text: its text is [begin, contentEnd), its ending the
// `endingLength` bytes after that, and `syntax` is what ClassifyLine says of its
// text (positions relative to `begin`).
struct ScannedLine {
    size_t begin = 0;
    size_t contentEnd = 0;
    size_t endingLength = 0;
    LineSyntax syntax;
};

// Cuts the line that starts at `from` (at most the size of `text`) and
// classifies it, looking at each byte once: LineSplitter::Next and ClassifyLine
// in one pass.
ScannedLine ScanLine(std::string_view text, size_t from);

// `text` without the spaces and tabs around it.
inline std::string_view TrimBlanks(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) {
        ++begin;
    }
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// The key of a key line: the text before the first '=', trimmed.
inline std::string_view KeyOf(std::string_view line, uint32_t equals) {
    return TrimBlanks(line.substr(0, equals));
}

// The value of a key line: the text after the first '=', trimmed.
inline std::string_view ValueOf(std::string_view line, uint32_t equals) {
    return TrimBlanks(line.substr(equals + 1));
}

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
};

// Whether `text` holds a NUL, LF or CR byte, or the byte `also` when it is not NUL.
bool HoldsLineBreakOrNul(std::string_view text, char also = '\0');

// Names compare byte for byte, or ignoring the case of ASCII letters only.
using text::EqualsIgnoringAsciiCase;
using text::FoldAscii;

namespace detail {

inline uint64_t LoadWord(const char* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Lower-cases the ASCII capitals among the eight bytes of `x` at once.
inline uint64_t FoldWord(uint64_t x) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    const uint64_t low = x & ~kHigh;
    const uint64_t atLeastA = low + kOnes * (0x80 - 'A');
    const uint64_t aboveZ = low + kOnes * (0x80 - 'Z' - 1);
    const uint64_t capital = atLeastA & ~aboveZ & ~x & kHigh;
    return x | (capital >> 2);
}

}  // namespace detail

// A hash that is equal for names that are equal ignoring ASCII case. Inline:
// every lookup by name computes one.
inline uint32_t FoldedHash(std::string_view name) {
    using detail::FoldWord;
    using detail::LoadWord;
    const char* p = name.data();
    const size_t size = name.size();
    // Every word is folded before it is mixed in, so that names that differ
    // only in the case of ASCII letters hash alike.
    uint64_t hash = size * 0x9E3779B97F4A7C15ull;
    auto mix = [&hash](uint64_t folded) {
        hash = (hash ^ folded) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    };
    if (size >= 8) {
        // Eight bytes at a time; the last eight overlap the ones before them
        // when the size is not a multiple of eight.
        for (size_t i = 0; i + 8 < size; i += 8) {
            mix(FoldWord(LoadWord(p + i)));
        }
        mix(FoldWord(LoadWord(p + size - 8)));
    } else if (size >= 4) {
        uint32_t head;
        uint32_t tail;
        std::memcpy(&head, p, sizeof head);
        std::memcpy(&tail, p + size - 4, sizeof tail);
        mix(FoldWord(head | (uint64_t{tail} << 32)));
    } else {
        uint64_t word = 0;
        for (size_t k = 0; k < size; ++k) {
            word = (word << 8) | static_cast<unsigned char>(p[k]);
        }
        mix(FoldWord(word));
    }
    hash ^= hash >> 29;
    hash *= 0xC4CEB9FE1A85EC53ull;
    return static_cast<uint32_t>(hash >> 32);
}

}  // namespace profile
