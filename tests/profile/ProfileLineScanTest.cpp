// The line scanner looks at sixteen or eight bytes at a time; here it is held
// against a plain byte-by-byte reading of the same rules, on texts where line
// breaks, '=', '[' and ']' fall at every offset within those blocks, next to
// tabs and other control bytes, NUL and bytes above 0x7F.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "profile/ProfileSyntax.h"

using namespace std::string_literals;

namespace {

// Only space and tab are blanks; other control bytes such as 0x01 count as content.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The rules, one byte at a time.
profile::ScannedLine Reference(std::string_view text, size_t from) {
    profile::ScannedLine line;
    line.begin = from;
    // Content runs to the first CR or LF. A CR followed at once by LF makes a two-byte ending, any
    // other CR or LF a one-byte ending, and the end of the text no ending.
    size_t end = from;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') {
        ++end;
    }
    line.contentEnd = end;
    if (end == text.size()) {
        line.endingLength = 0;
    } else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
        line.endingLength = 2;
    } else {
        line.endingLength = 1;
    }
    // The offsets below are within the content, so nameBegin and equals count from `from`, not
    // from the start of the text.
    const std::string_view content = text.substr(from, end - from);
    size_t first = 0;
    while (first < content.size() && IsBlank(content[first])) {
        ++first;
    }
    profile::LineSyntax& syntax = line.syntax;
    // An empty line, or one of only blanks, is Blank.
    if (first == content.size()) {
        syntax.kind = profile::LineKind::Blank;
    } else if (content[first] == '[') {
        syntax.kind = profile::LineKind::Section;
        // Without a ']' the name runs to the end of the content, so '[A' names A.
        size_t close = first + 1;
        while (close < content.size() && content[close] != ']') {
            ++close;
        }
        size_t nameBegin = first + 1;
        size_t nameEnd = close;
        while (nameBegin < nameEnd && IsBlank(content[nameBegin])) {
            ++nameBegin;
        }
        while (nameEnd > nameBegin && IsBlank(content[nameEnd - 1])) {
            --nameEnd;
        }
        syntax.nameBegin = static_cast<uint32_t>(nameBegin);
        syntax.nameLength = static_cast<uint32_t>(nameEnd - nameBegin);
    } else if (content[first] == ';') {
        syntax.kind = profile::LineKind::Comment;
    } else {
        // Only the first '=' after the first non-blank counts; text without any '=' is Other.
        size_t equals = first;
        while (equals < content.size() && content[equals] != '=') {
            ++equals;
        }
        if (equals == content.size()) {
            syntax.kind = profile::LineKind::Other;
        } else {
            syntax.kind = profile::LineKind::Key;
            syntax.equals = static_cast<uint32_t>(equals);
        }
    }
    return line;
}

TEST(ProfileLineScan, CutsAndClassifiesAsByteByByte) {
    const std::string alphabet =
        "ab=[]; \t\r\n\x01\x0D\x0E\x7F\x80\xC0\xFF"s + std::string(1, '\0');
    // A fixed seed makes every run test the same texts, so a failure reproduces.
    std::mt19937 random(7);
    for (int round = 0; round < 4000; ++round) {
        // Mostly letters, so that lines run over several blocks.
        std::string text;
        // Texts of 0 to 119 bytes, long enough to span several blocks.
        const size_t size = random() % 120;
        for (size_t i = 0; i < size; ++i) {
            // About one byte in three comes from the alphabet of breaks, '=', brackets, ';',
            // blanks, control bytes, high bytes and NUL; the rest are lowercase letters.
            text += random() % 3 == 0 ? alphabet[random() % alphabet.size()]
                                      : static_cast<char>('a' + random() % 26);
        }
        size_t from = 0;
        while (from < text.size()) {
            const profile::ScannedLine got = profile::ScanLine(text, from);
            const profile::ScannedLine want = Reference(text, from);
            const std::string where = "round " + std::to_string(round) + " at " +
                                      std::to_string(from) + ": " + testing::PrintToString(text);
            ASSERT_EQ(got.contentEnd, want.contentEnd) << where;
            ASSERT_EQ(got.endingLength, want.endingLength) << where;
            ASSERT_EQ(got.syntax.kind, want.syntax.kind) << where;
            ASSERT_EQ(got.syntax.nameBegin, want.syntax.nameBegin) << where;
            ASSERT_EQ(got.syntax.nameLength, want.syntax.nameLength) << where;
            ASSERT_EQ(got.syntax.equals, want.syntax.equals) << where;
            // ClassifyLine and LineSplitter follow the same rules.
            const profile::LineSyntax classified =
                profile::ClassifyLine(std::string_view(text).substr(from, want.contentEnd - from));
            ASSERT_EQ(classified.kind, want.syntax.kind) << where;
            ASSERT_EQ(classified.equals, want.syntax.equals) << where;
            ASSERT_EQ(classified.nameBegin, want.syntax.nameBegin) << where;
            // A splitter started at `from` must give the same first line.
            profile::LineSplitter splitter(text, from);
            size_t begin = 0;
            size_t contentEnd = 0;
            size_t endingLength = 0;
            ASSERT_TRUE(splitter.Next(begin, contentEnd, endingLength));
            ASSERT_EQ(contentEnd, want.contentEnd) << where;
            ASSERT_EQ(endingLength, want.endingLength) << where;
            // Steps past the content and its ending. A last line without an ending reaches
            // text.size() and ends the loop.
            from = want.contentEnd + want.endingLength;
        }
    }
}

}  // namespace
