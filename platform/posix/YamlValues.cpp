#include "platform/posix/YamlValues.h"

#include <cstdint>
#include <vector>

#include "text/Characters.h"

namespace platform {

namespace {

constexpr char kKeySeparator = '\n';

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimLeft(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) {
        ++start;
    }
    return text.substr(start);
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// What may follow a scalar on its line: blanks and a comment.
bool OnlyCommentLeft(std::string_view rest) {
    rest = TrimLeft(rest);
    return rest.empty() || rest.front() == '#';
}

// The code point of `digits` hexadecimal digits at the start of `text`; none when they
// are not all there or name no character.
std::optional<uint32_t> HexCode(std::string_view text, size_t digits) {
    if (text.size() < digits) {
        return std::nullopt;
    }
    uint32_t code = 0;
    for (size_t i = 0; i < digits; ++i) {
        const int digit = text::HexDigit(text[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        code = code * 16 + static_cast<uint32_t>(digit);
    }
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return code;
}

// Where a quoted scalar's text on one line ends.
struct QuotedPart {
    bool valid = true;          // false: an escape that YAML does not know
    bool closed = false;        // the closing quote is on this line
    size_t after = 0;           // with `closed`: the position after the closing quote
    bool escapedBreak = false;  // without `closed`: the line ends with a backslash
};

// Decodes the quoted text of `line` (after the opening quote) into `out`, up to the
// closing quote or the end of the line.
QuotedPart DecodeQuoted(std::string_view line, char quote, std::string& out) {
    QuotedPart part;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == quote) {
            if (quote == '\'' && i + 1 < line.size() && line[i + 1] == '\'') {
                out += '\'';
                i += 2;
                continue;
            }
            part.closed = true;
            part.after = i + 1;
            return part;
        }
        if (quote == '"' && c == '\\') {
            if (i + 1 == line.size()) {
                part.escapedBreak = true;
                return part;
            }
            const char escape = line[i + 1];
            i += 2;
            size_t digits = 0;
            switch (escape) {
                case '0':
                    out += '\0';
                    break;
                case 'a':
                    out += '\a';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 't':
                case '\t':
                    out += '\t';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'v':
                    out += '\v';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 'e':
                    out += '\x1b';
                    break;
                case ' ':
                    out += ' ';
                    break;
                case '"':
                    out += '"';
                    break;
                case '/':
                    out += '/';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case 'N':
                    text::AppendUtf8(out, 0x85);
                    break;
                case '_':
                    text::AppendUtf8(out, 0xA0);
                    break;
                case 'L':
                    text::AppendUtf8(out, 0x2028);
                    break;
                case 'P':
                    text::AppendUtf8(out, 0x2029);
                    break;
                case 'x':
                    digits = 2;
                    break;
                case 'u':
                    digits = 4;
                    break;
                case 'U':
                    digits = 8;
                    break;
                default:
                    part.valid = false;
                    return part;
            }
            if (digits > 0) {
                const std::optional<uint32_t> code = HexCode(line.substr(i), digits);
                if (!code) {
                    part.valid = false;
                    return part;
                }
                text::AppendUtf8(out, *code);
                i += digits;
            }
            continue;
        }
        out += c;
        ++i;
    }
    return part;
}

// Where a key ends: the ':' that is followed by a blank or the end of the line; npos when
// the line has none before a comment.
size_t KeyEnd(std::string_view content) {
    for (size_t i = 0; i < content.size(); ++i) {
        if (content[i] == '#' && i > 0 && IsBlank(content[i - 1])) {
            return std::string_view::npos;
        }
        if (content[i] == ':' && (i + 1 == content.size() || IsBlank(content[i + 1]))) {
            return i;
        }
    }
    return std::string_view::npos;
}

// A plain scalar's text on one line: up to a comment, without blanks at its ends.
std::string_view PlainPart(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#' && (i == 0 || IsBlank(text[i - 1]))) {
            text = text.substr(0, i);
            break;
        }
    }
    return TrimRight(TrimLeft(text));
}

bool IsNull(std::string_view plain) {
    return plain.empty() || plain == "~" || plain == "null" || plain == "Null" || plain == "NULL";
}

class Reader {
  public:
    explicit Reader(std::string_view text) {
        if (text.substr(0, 3) == "\xEF\xBB\xBF") {
            text.remove_prefix(3);
        }
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) {
                end = text.size();
            }
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            lines_.push_back(line);
            start = end + 1;
        }
    }

    // False when the text is not YAML as the class reads it.
    bool Run(std::map<std::string, std::string>& values) {
        struct Level {
            long indent;
            std::string path;
            long childIndent = -1;  // the indentation of its keys, once one is seen
        };
        std::vector<Level> levels{{-1, "", -1}};
        // Lines indented more than this belong to something passed over.
        std::optional<size_t> passOverAbove;

        while (next_ < lines_.size()) {
            const std::string_view line = lines_[next_++];
            const size_t indent = line.find_first_not_of(' ');
            if (indent == std::string_view::npos) {
                continue;
            }
            const std::string_view content = line.substr(indent);
            if (IsBlank(content.front())) {
                // A tab where the indentation goes on: only a blank or comment line
                // may have one.
                if (OnlyCommentLeft(content)) {
                    continue;
                }
                return false;
            }
            if (content.front() == '#') {
                continue;
            }
            if (passOverAbove && indent > *passOverAbove) {
                continue;
            }
            passOverAbove.reset();
            if (indent == 0 && (content.substr(0, 3) == "---" || content.substr(0, 3) == "...") &&
                (content.size() == 3 || IsBlank(content[3]))) {
                continue;
            }
            if (content.front() == '-' && (content.size() == 1 || IsBlank(content[1]))) {
                // A sequence's item, with all that lies under it.
                passOverAbove = indent;
                continue;
            }

            std::string key;
            std::string_view rest;
            if (content.front() == '"' || content.front() == '\'') {
                const QuotedPart part = DecodeQuoted(content.substr(1), content.front(), key);
                if (!part.valid || !part.closed) {
                    return false;
                }
                rest = TrimLeft(content.substr(1 + part.after));
                if (rest.empty() || rest.front() != ':' || (rest.size() > 1 && !IsBlank(rest[1]))) {
                    return false;
                }
                rest.remove_prefix(1);
            } else {
                if (std::string_view("?{[&*!|>%@`").find(content.front()) !=
                    std::string_view::npos) {
                    return false;
                }
                const size_t colon = KeyEnd(content);
                if (colon == std::string_view::npos) {
                    return false;
                }
                key = TrimRight(content.substr(0, colon));
                rest = content.substr(colon + 1);
            }
            rest = TrimLeft(rest);

            while (levels.back().indent >= static_cast<long>(indent)) {
                levels.pop_back();
            }
            Level& parent = levels.back();
            if (parent.childIndent < 0) {
                parent.childIndent = static_cast<long>(indent);
            } else if (parent.childIndent != static_cast<long>(indent)) {
                return false;
            }
            const std::string path = levels.size() == 1 ? key : parent.path + kKeySeparator + key;
            values.erase(path);

            if (rest.empty() || rest.front() == '#') {
                // A mapping follows, or nothing: a null.
                levels.push_back({static_cast<long>(indent), path});
                continue;
            }
            if (rest.front() == '|' || rest.front() == '>') {
                passOverAbove = indent;
                continue;
            }
            if (rest.front() == '"' || rest.front() == '\'') {
                std::optional<std::string> value = Quoted(rest);
                if (!value) {
                    return false;
                }
                values[path] = std::move(*value);
                continue;
            }
            std::optional<std::string> value = Plain(rest, indent);
            if (!value) {
                return false;
            }
            if (!IsNull(*value)) {
                values[path] = std::move(*value);
            }
        }
        return true;
    }

  private:
    // A quoted scalar that begins with the quote in `text`, over as many lines as it takes:
    // each line break folds to a space, a run of empty lines to as many line breaks, an
    // escaped line break to nothing.
    std::optional<std::string> Quoted(std::string_view text) {
        const char quote = text.front();
        std::string value;
        std::string_view line = text.substr(1);
        for (;;) {
            const QuotedPart part = DecodeQuoted(line, quote, value);
            if (!part.valid) {
                return std::nullopt;
            }
            if (part.closed) {
                if (!OnlyCommentLeft(line.substr(part.after))) {
                    return std::nullopt;
                }
                return value;
            }
            if (!part.escapedBreak) {
                while (!value.empty() && IsBlank(value.back())) {
                    value.pop_back();
                }
            }
            size_t emptyLines = 0;
            for (;;) {
                if (next_ >= lines_.size()) {
                    return std::nullopt;
                }
                line = TrimLeft(lines_[next_++]);
                if (!line.empty()) {
                    break;
                }
                ++emptyLines;
            }
            if (emptyLines > 0) {
                value.append(emptyLines, '\n');
            } else if (!part.escapedBreak) {
                value += ' ';
            }
        }
    }

    // A plain scalar that begins with `text` on the line of a key indented by `indent`, and
    // goes on over the lines indented more, folded as a quoted one is.
    std::optional<std::string> Plain(std::string_view text, size_t indent) {
        std::string value(PlainPart(text));
        if (value.size() != TrimRight(text).size()) {
            // A comment ends the scalar.
            return value;
        }
        size_t emptyLines = 0;
        while (next_ < lines_.size()) {
            const std::string_view line = lines_[next_];
            const size_t lineIndent = line.find_first_not_of(' ');
            if (lineIndent == std::string_view::npos) {
                ++emptyLines;
                ++next_;
                continue;
            }
            const std::string_view content = TrimLeft(line.substr(lineIndent));
            if (lineIndent <= indent || content.front() == '#') {
                break;
            }
            if (KeyEnd(content) != std::string_view::npos) {
                // "key: value" cannot go on a plain scalar.
                return std::nullopt;
            }
            ++next_;
            if (emptyLines > 0) {
                value.append(emptyLines, '\n');
            } else {
                value += ' ';
            }
            emptyLines = 0;
            const std::string_view part = PlainPart(content);
            value += part;
            if (part.size() != TrimRight(content).size()) {
                break;
            }
        }
        return value;
    }

    std::vector<std::string_view> lines_;
    size_t next_ = 0;
};

}  // namespace

std::optional<YamlValues> YamlValues::Read(std::string_view text) {
    YamlValues read;
    Reader reader(text);
    if (!reader.Run(read.values_)) {
        return std::nullopt;
    }
    return read;
}

std::optional<std::string> YamlValues::Get(std::initializer_list<std::string_view> keys) const {
    std::string path;
    bool first = true;
    for (std::string_view key : keys) {
        if (!first) {
            path += kKeySeparator;
        }
        path += key;
        first = false;
    }
    const auto found = values_.find(path);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace platform
