#include "profile/ProfileSyntax.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace profile {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

using detail::LoadWord;

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHigh = 0x8080808080808080ull;

// The offset of the first byte whose high bit is set in `hits`.
size_t FirstHit(uint64_t hits) {
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<size_t>(std::countr_zero(hits)) / 8;
    } else {
        return static_cast<size_t>(std::countl_zero(hits)) / 8;
    }
}

// The position of the first CR or LF in data[from, size), or of the first
// `also` when kAlso; `size` when there is none. Sixteen bytes at a time where
// the processor has SSE2 (every x86-64 has), then eight at a time: a byte below
// 0x0E (CR, LF and a few other control bytes such as the tab) or equal to `also`
// marks the word, and the marked bytes are looked at one by one.
template <bool kAlso>
inline size_t FindBreak(const char* data, size_t from, size_t size, char also = '\0') {
    size_t i = from;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i other = _mm_set1_epi8(also);
    for (; i + 16 <= size; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        __m128i found = _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr));
        if constexpr (kAlso) {
            found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, other));
        }
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(found));
        if (mask != 0) {
            return i + static_cast<size_t>(std::countr_zero(mask));
        }
    }
#endif
    const uint64_t alsoWord = kOnes * static_cast<unsigned char>(also);
    for (; i + 8 <= size; i += 8) {
        const uint64_t word = LoadWord(data + i);
        // The lowest marked byte is always a true one; those above it may not be.
        uint64_t hits = (word - kOnes * 0x0E) & ~word & kHigh;
        if constexpr (kAlso) {
            const uint64_t same = word ^ alsoWord;
            hits |= (same - kOnes) & ~same & kHigh;
        }
        while (hits != 0) {
            const size_t at = i + FirstHit(hits);
            const char c = data[at];
            if (c == '\n' || c == '\r' || (kAlso && c == also)) {
                return at;
            }
            hits &= hits - 1;
        }
    }
    for (; i < size; ++i) {
        const char c = data[i];
        if (c == '\n' || c == '\r' || (kAlso && c == also)) {
            return i;
        }
    }
    return size;
}

}  // namespace

ScannedLine ScanLine(std::string_view text, size_t from) {
    const char* const data = text.data();
    const size_t size = text.size();
    ScannedLine line;
    LineSyntax& syntax = line.syntax;
    line.begin = from;
    size_t first = from;
    while (first < size && IsBlank(data[first])) {
        ++first;
    }
    size_t end = first;  // of the line's text
    const char lead = first < size ? data[first] : '\n';
    if (lead == '\n' || lead == '\r') {
        // Blank.
    } else if (lead == '[') {
        syntax.kind = LineKind::Section;
        const size_t close = FindBreak<true>(data, first + 1, size, ']');
        end = close < size && data[close] == ']' ? FindBreak<false>(data, close + 1, size) : close;
        const std::string_view name = TrimBlanks(text.substr(first + 1, close - first - 1));
        syntax.nameBegin = static_cast<uint32_t>(name.data() - (data + from));
        syntax.nameLength = static_cast<uint32_t>(name.size());
    } else if (lead == ';') {
        syntax.kind = LineKind::Comment;
        end = FindBreak<false>(data, first + 1, size);
    } else {
        const size_t equals = FindBreak<true>(data, first, size, '=');
        if (equals < size && data[equals] == '=') {
            syntax.kind = LineKind::Key;
            syntax.equals = static_cast<uint32_t>(equals - from);
            end = FindBreak<false>(data, equals + 1, size);
        } else {
            syntax.kind = LineKind::Other;
            end = equals;
        }
    }
    line.contentEnd = end;
    if (end == size) {
        line.endingLength = 0;
    } else if (data[end] == '\r' && end + 1 < size && data[end + 1] == '\n') {
        line.endingLength = 2;
    } else {
        line.endingLength = 1;
    }
    return line;
}

LineSyntax ClassifyLine(std::string_view line) {
    // The text of a line holds no line break: the scan ends at its end.
    return line.empty() ? LineSyntax() : ScanLine(line, 0).syntax;
}

bool LineSplitter::Next(size_t& begin, size_t& contentEnd, size_t& endingLength) {
    const size_t size = text_.size();
    if (position_ >= size) {
        return false;
    }
    const char* const data = text_.data();
    begin = position_;
    contentEnd = FindBreak<false>(data, position_, size);
    if (contentEnd == size) {
        endingLength = 0;
    } else if (data[contentEnd] == '\r' && contentEnd + 1 < size && data[contentEnd + 1] == '\n') {
        endingLength = 2;
    } else {
        endingLength = 1;
    }
    position_ = contentEnd + endingLength;
    return true;
}

bool HoldsLineBreakOrNul(std::string_view text, char also) {
    const uint64_t alsoWord = kOnes * static_cast<unsigned char>(also);
    // Whether one of eight bytes is below 0x0E (which takes in NUL, LF and CR)
    // or equals `also`; a hit is looked at byte by byte.
    auto suspect = [&](uint64_t word) {
        uint64_t hits = (word - kOnes * 0x0E) & ~word;
        if (also != '\0') {
            const uint64_t same = word ^ alsoWord;
            hits |= (same - kOnes) & ~same;
        }
        return hits & kHigh;
    };
    const char* p = text.data();
    const size_t size = text.size();
    bool clear = false;
    if (size >= 8) {
        clear = true;
        for (size_t i = 0; clear && i + 8 <= size; i += 8) {
            clear = !suspect(LoadWord(p + i));
        }
        // The last eight bytes, which may overlap bytes already seen.
        clear = clear && !suspect(LoadWord(p + size - 8));
    } else if (size >= 4) {
        uint32_t head;
        uint32_t tail;
        std::memcpy(&head, p, sizeof head);
        std::memcpy(&tail, p + size - 4, sizeof tail);
        clear = !suspect(head | (uint64_t{tail} << 32));
    }
    if (clear) {
        return false;
    }
    for (size_t i = 0; i < size; ++i) {
        const char c = p[i];
        if (c == '\0' || c == '\n' || c == '\r' || (also != '\0' && c == also)) {
            return true;
        }
    }
    return false;
}

}  // namespace profile
