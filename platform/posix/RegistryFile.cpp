#include "platform/posix/RegistryFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/FileIo.h"
#include "platform/Status.h"
#include "text/Characters.h"

namespace platform {
namespace {

using Kind = RegistryValue::Kind;

constexpr std::string_view kHeader = "WINE REGISTRY Version 2";

// Registry value types as Wine writes them in "str(N):" and "hex(N):".
constexpr unsigned kTypeString = 1;
constexpr unsigned kTypeExpandString = 2;
constexpr unsigned kTypeBinary = 3;

RegistryValue Missing() {
    return {};
}

RegistryValue Text(std::string text) {
    RegistryValue value;
    value.kind = Kind::Text;
    value.text = std::move(text);
    return value;
}

RegistryValue Error(std::string reason) {
    RegistryValue value;
    value.kind = Kind::Error;
    value.reason = std::move(reason);
    return value;
}

// Hands out the file's lines one by one, without their LF or CRLF.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : text_(text) {}

    bool Next(std::string_view& line) {
        if (position_ >= text_.size()) {
            return false;
        }
        size_t end = text_.find('\n', position_);
        if (end == std::string_view::npos) {
            end = text_.size();
        }
        line = text_.substr(position_, end - position_);
        position_ = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        ++number_;
        return true;
    }
    size_t Number() const { return number_; }

  private:
    std::string_view text_;
    size_t position_ = 0;
    size_t number_ = 0;
};

bool EndsWithBackslash(std::string_view line) {
    return !line.empty() && line.back() == '\\';
}

std::string_view TrimLeft(std::string_view text) {
    size_t start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::string_view Trim(std::string_view text) {
    text = TrimLeft(text);
    size_t end = text.find_last_not_of(" \t");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// A line ending in "\" goes on in the next line (long hex data).
void SkipContinuation(LineReader& lines, std::string_view line) {
    while (EndsWithBackslash(line) && lines.Next(line)) {
    }
}

// The line with its continuation lines joined: each "\" at a line's end is
// dropped, and so is the indentation of the next line.
std::string JoinContinuation(LineReader& lines, std::string_view line) {
    std::string joined;
    while (EndsWithBackslash(line)) {
        joined.append(line.substr(0, line.size() - 1));
        if (!lines.Next(line)) {
            return joined;
        }
        line = TrimLeft(line);
    }
    joined.append(line);
    return joined;
}

// Collects UTF-16 code units and raw bytes as UTF-8. A high surrogate must be
// followed by a low one; anything else makes the text invalid.
class Utf8Builder {
  public:
    explicit Utf8Builder(std::string& out) : out_(out) {}

    bool Byte(char c) {
        if (high_ != 0) {
            return false;
        }
        out_.push_back(c);
        return true;
    }

    bool Unit(uint16_t unit) {
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (high_ != 0) {
                return false;
            }
            high_ = unit;
            return true;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            if (high_ == 0) {
                return false;
            }
            uint32_t code = 0x10000 + ((uint32_t{high_} - 0xD800) << 10) + (unit - 0xDC00);
            high_ = 0;
            Append(code);
            return true;
        }
        if (high_ != 0) {
            return false;
        }
        Append(unit);
        return true;
    }

    bool Finish() const { return high_ == 0; }

  private:
    void Append(uint32_t code) { text::AppendUtf8(out_, code); }

    std::string& out_;
    uint16_t high_ = 0;
};

// Decodes escaped text from `line` at `position` up to the unescaped
// `terminator` into UTF-8. On success `position` is just past the terminator.
// On failure returns why.
std::optional<std::string> DecodeEscaped(std::string_view line, size_t& position, char terminator,
                                         std::string& out) {
    Utf8Builder builder(out);
    const char* const kInvalid = "not valid UTF-16 (unpaired surrogate)";
    while (position < line.size()) {
        char c = line[position++];
        if (c == terminator) {
            if (!builder.Finish()) {
                return kInvalid;
            }
            return std::nullopt;
        }
        if (c != '\\') {
            if (!builder.Byte(c)) {
                return kInvalid;
            }
            continue;
        }
        if (position >= line.size()) {
            break;  // a lone "\" at the end: unterminated
        }
        c = line[position++];
        uint16_t unit = 0;
        if (c == 'x') {
            int digits = 0;
            while (digits < 4 && position < line.size() && text::HexDigit(line[position]) >= 0) {
                unit = static_cast<uint16_t>(unit * 16 + text::HexDigit(line[position++]));
                ++digits;
            }
            if (digits == 0) {
                return "bad escape: \\x without hex digits";
            }
        } else if (c >= '0' && c <= '7') {
            unit = static_cast<uint16_t>(c - '0');
            for (int digits = 1; digits < 3 && position < line.size() && line[position] >= '0' &&
                                 line[position] <= '7';
                 ++digits) {
                unit = static_cast<uint16_t>(unit * 8 + (line[position++] - '0'));
            }
        } else {
            switch (c) {
                case 'a':
                    unit = 0x07;
                    break;
                case 'b':
                    unit = 0x08;
                    break;
                case 't':
                    unit = 0x09;
                    break;
                case 'n':
                    unit = 0x0A;
                    break;
                case 'v':
                    unit = 0x0B;
                    break;
                case 'f':
                    unit = 0x0C;
                    break;
                case 'r':
                    unit = 0x0D;
                    break;
                case 'e':
                    unit = 0x1B;
                    break;
                default:
                    // "\\", "\"", "\[", "\]": the character itself.
                    if (!builder.Byte(c)) {
                        return kInvalid;
                    }
                    continue;
            }
        }
        if (!builder.Unit(unit)) {
            return kInvalid;
        }
    }
    return terminator == '"' ? "unterminated quote" : "unterminated key name";
}

// Reads "<hex digits>)" at `position` (after "str(" or "hex(").
std::optional<unsigned> ParseType(std::string_view text, size_t& position) {
    unsigned type = 0;
    size_t start = position;
    while (position < text.size() && text::HexDigit(text[position]) >= 0 && position - start < 8) {
        type = type * 16 + static_cast<unsigned>(text::HexDigit(text[position++]));
    }
    if (position == start || position >= text.size() || text[position] != ')') {
        return std::nullopt;
    }
    ++position;
    return type;
}

// "01,02,ff" -> bytes; spaces around the commas are allowed, a trailing comma too.
std::optional<std::string> ParseHexBytes(std::string_view text) {
    std::string bytes;
    size_t position = 0;
    for (;;) {
        while (position < text.size() && (text[position] == ' ' || text[position] == '\t')) {
            ++position;
        }
        if (position >= text.size()) {
            return bytes;
        }
        int high = text::HexDigit(text[position]);
        int low = position + 1 < text.size() ? text::HexDigit(text[position + 1]) : -1;
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(high * 16 + low));
        position += 2;
        while (position < text.size() && (text[position] == ' ' || text[position] == '\t')) {
            ++position;
        }
        if (position < text.size()) {
            if (text[position] != ',') {
                return std::nullopt;
            }
            ++position;
        }
    }
}

std::string TypeName(unsigned type) {
    switch (type) {
        case 3:
            return "binary data";
        case 4:
            return "a number (dword)";
        case 7:
            return "a list of strings";
        case 11:
            return "a number (qword)";
        default:
            return "of type " + std::to_string(type);
    }
}

bool IsStringType(unsigned type) {
    return type == kTypeString || type == kTypeExpandString;
}

// The text after "Name"= of the value asked for. Returns the value, or an error
// reason without the location.
RegistryValue ParseData(std::string_view data) {
    data = Trim(data);
    unsigned type = kTypeString;
    size_t position = 0;
    if (data.starts_with("str(")) {
        position = 4;
        std::optional<unsigned> parsed = ParseType(data, position);
        if (!parsed || position >= data.size() || data[position] != ':') {
            return Error("malformed str(...) type");
        }
        type = *parsed;
        ++position;
    }
    if (position < data.size() && data[position] == '"') {
        ++position;
        std::string text;
        if (std::optional<std::string> why = DecodeEscaped(data, position, '"', text)) {
            return Error(*why);
        }
        if (position != data.size()) {
            return Error("unexpected text after the closing quote");
        }
        if (!IsStringType(type)) {
            return Error("is " + TypeName(type) + ", not text");
        }
        text.resize(std::strlen(text.c_str()));  // the text ends at its first NUL
        return Text(std::move(text));
    }
    if (position != 0) {
        return Error("str(...) without a quoted text");
    }
    if (data.starts_with("dword:")) {
        return Error("is a number (dword), not text");
    }
    if (data.starts_with("hex:")) {
        type = kTypeBinary;
        position = 4;
    } else if (data.starts_with("hex(")) {
        position = 4;
        std::optional<unsigned> parsed = ParseType(data, position);
        if (!parsed || position >= data.size() || data[position] != ':') {
            return Error("malformed hex(...) type");
        }
        type = *parsed;
        ++position;
    } else {
        return Error("unknown value format");
    }
    std::optional<std::string> bytes = ParseHexBytes(data.substr(position));
    if (!bytes) {
        return Error("malformed hex data");
    }
    if (bytes->empty()) {
        return Missing();  // a value of size 0 reads as empty text, whatever its type
    }
    if (!IsStringType(type)) {
        return Error("is " + TypeName(type) + ", not text");
    }
    // A string stored as hex: UTF-16 little-endian, ending at its first NUL.
    std::string text;
    Utf8Builder builder(text);
    for (size_t i = 0; i + 1 < bytes->size(); i += 2) {
        uint16_t unit = static_cast<uint16_t>(static_cast<unsigned char>((*bytes)[i]) |
                                              (static_cast<unsigned char>((*bytes)[i + 1]) << 8));
        if (unit == 0) {
            break;
        }
        if (!builder.Unit(unit)) {
            return Error("not valid UTF-16 (unpaired surrogate)");
        }
    }
    if (!builder.Finish()) {
        return Error("not valid UTF-16 (unpaired surrogate)");
    }
    return Text(std::move(text));
}

}  // namespace

RegistryValue ReadRegistryValue(const std::string& registryFile, std::string_view keyPath,
                                std::string_view valueName) {
    std::string bytes;
    if (Status read = ReadWholeFile(registryFile, bytes); !read) {
        if (read.error() == ENOENT || read.error() == ENOTDIR) {
            return Missing();
        }
        return Error(read.message());
    }

    std::string_view content = bytes;
    if (content.starts_with("\xEF\xBB\xBF")) {
        content.remove_prefix(3);
    }
    LineReader lines(content);
    std::string_view line;
    if (!lines.Next(line)) {
        return Missing();  // an empty file holds no keys
    }
    if (Trim(line) != kHeader) {
        return Error(registryFile + ": not a Wine registry file (no \"" + std::string(kHeader) +
                     "\" header)");
    }

    RegistryValue result;
    bool inKey = false;
    std::string name;
    while (lines.Next(line)) {
        std::string_view trimmed = TrimLeft(line);
        if (trimmed.starts_with('[')) {
            size_t position = 1;
            name.clear();
            inKey = !DecodeEscaped(trimmed, position, ']', name) &&
                    text::EqualsIgnoringAsciiCase(name, keyPath);
            SkipContinuation(lines, line);
            continue;
        }
        if (!inKey || (!trimmed.starts_with('"') && !trimmed.starts_with('@'))) {
            SkipContinuation(lines, line);
            continue;
        }
        size_t position = 1;
        name.clear();
        if (trimmed[0] == '"' && DecodeEscaped(trimmed, position, '"', name)) {
            SkipContinuation(lines, line);
            continue;  // not a value name we can read, so not the one asked for
        }
        if (!text::EqualsIgnoringAsciiCase(name, valueName)) {
            SkipContinuation(lines, line);
            continue;
        }
        std::string_view rest = TrimLeft(trimmed.substr(position));
        if (!rest.starts_with('=')) {
            SkipContinuation(lines, line);
            continue;
        }
        size_t lineNumber = lines.Number();
        std::string joined = JoinContinuation(lines, rest.substr(1));
        result = ParseData(joined);
        if (result.kind == Kind::Error) {
            std::string shown = trimmed[0] == '@' ? "@" : "\"" + name + "\"";
            result.reason = registryFile + ":" + std::to_string(lineNumber) + ": value " + shown +
                            ": " + result.reason;
        }
    }
    return result;
}

}  // namespace platform
