#include "platform/ProfileSyntax.h"

#include <cstring>

namespace platform::profile {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

using detail::LoadWord;

char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

LineSyntax ClassifyLine(std::string_view line) {
    LineSyntax syntax;
    size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) {
        ++first;
    }
    if (first == line.size()) {
        return syntax;
    }
    if (line[first] == '[') {
        syntax.kind = LineKind::Section;
        size_t close = line.find(']', first + 1);
        if (close == std::string_view::npos) {
            close = line.size();
        }
        const std::string_view name = TrimBlanks(line.substr(first + 1, close - first - 1));
        syntax.nameBegin = static_cast<uint32_t>(name.data() - line.data());
        syntax.nameLength = static_cast<uint32_t>(name.size());
        return syntax;
    }
    if (line[first] == ';') {
        syntax.kind = LineKind::Comment;
        return syntax;
    }
    const size_t equals = line.find('=', first);
    if (equals == std::string_view::npos) {
        syntax.kind = LineKind::Other;
        return syntax;
    }
    syntax.kind = LineKind::Key;
    syntax.equals = static_cast<uint32_t>(equals);
    return syntax;
}

bool LineSplitter::Next(size_t& begin, size_t& contentEnd, size_t& endingLength) {
    const size_t size = text_.size();
    if (position_ >= size) {
        return false;
    }
    const char* const data = text_.data();
    // The next LF and the next CR are searched for only once they lie behind,
    // so that a file without one of them is not searched again for every line.
    auto next = [&](size_t& found, char c) {
        if (found < position_ || found == kUnknown) {
            const void* at = std::memchr(data + position_, c, size - position_);
            found = at ? static_cast<size_t>(static_cast<const char*>(at) - data) : size;
        }
    };
    next(nextLf_, '\n');
    next(nextCr_, '\r');
    begin = position_;
    if (nextCr_ < nextLf_) {
        contentEnd = nextCr_;
        endingLength = nextCr_ + 1 == nextLf_ && nextLf_ < size ? 2 : 1;
    } else {
        contentEnd = nextLf_;
        endingLength = nextLf_ < size ? 1 : 0;
    }
    position_ = contentEnd + endingLength;
    return true;
}

bool HoldsLineBreakOrNul(std::string_view text, char also) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHigh = 0x8080808080808080ull;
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

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace platform::profile
