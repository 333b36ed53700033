#include "platform/ProfileSyntax.h"

#include <cstring>

namespace platform::profile {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Trims spaces and tabs off [begin, end) of `line`; stores the result in `begin`/`length`.
void Trim(std::string_view line, size_t begin, size_t end, uint32_t& outBegin,
          uint32_t& outLength) {
    while (begin < end && IsBlank(line[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(line[end - 1])) {
        --end;
    }
    outBegin = static_cast<uint32_t>(begin);
    outLength = static_cast<uint32_t>(end - begin);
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
        Trim(line, first + 1, close, syntax.nameBegin, syntax.nameLength);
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
    Trim(line, first, equals, syntax.nameBegin, syntax.nameLength);
    Trim(line, equals + 1, line.size(), syntax.valueBegin, syntax.valueLength);
    return syntax;
}

bool LineSplitter::Next(size_t& begin, size_t& contentEnd, size_t& endingLength) {
    if (position_ >= text_.size()) {
        return false;
    }
    const char* const data = text_.data();
    const size_t size = text_.size();
    // Most lines end in LF or CR LF: find the next LF with memchr (kept between
    // calls, so that a file of lone CRs is not searched again for every line),
    // then look for a lone CR before it.
    if (!lfKnown_ || nextLf_ < position_) {
        const void* lf = std::memchr(data + position_, '\n', size - position_);
        nextLf_ = lf ? static_cast<size_t>(static_cast<const char*>(lf) - data) : size;
        lfKnown_ = true;
    }
    const void* cr = std::memchr(data + position_, '\r', nextLf_ - position_);
    const size_t end = cr ? static_cast<size_t>(static_cast<const char*>(cr) - data) : nextLf_;
    begin = position_;
    contentEnd = end;
    if (end == size) {
        endingLength = 0;
    } else if (data[end] == '\r' && end + 1 < size && data[end + 1] == '\n') {
        endingLength = 2;
    } else {
        endingLength = 1;
    }
    position_ = end + endingLength;
    return true;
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

uint32_t FoldedHash(std::string_view name) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (char c : name) {
        hash = (hash ^ static_cast<unsigned char>(FoldAscii(c))) * 16777619u;
    }
    return hash;
}

}  // namespace platform::profile
