#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/Characters.h"

// The Windows-1251 code page, in which the window and the switcher keep the pilot's
// texts. A text is written once, in UTF-8, and turned into the code page's bytes when the
// program is compiled:
//     inline constexpr std::string_view kQuitText = text::Windows1251<"ВЬIХОД">;
// A character the code page lacks stops the compilation (CharacterNotInWindows1251).
namespace text {

// The characters of the bytes 0x80 to 0xFF; the one byte the code page leaves unused
// (0x98) reads as the replacement character. The bytes below 0x80 are ASCII.
inline constexpr char16_t kWindows1251UpperHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xC0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0xC8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0xD0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0xD8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xE0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xE8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xF0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xF8
};

// The character of one byte of the code page.
constexpr char16_t Windows1251Char(char byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    return b < 0x80 ? char16_t(b) : kWindows1251UpperHalf[b - 0x80];
}

// The byte of one character, or nothing when the code page lacks it.
constexpr std::optional<char> Windows1251Byte(char32_t c) {
    if (c < 0x80) {
        return static_cast<char>(c);
    }
    for (std::size_t i = 0; i < std::size(kWindows1251UpperHalf); ++i) {
        if (kWindows1251UpperHalf[i] == c && c != 0xFFFD) {
            return static_cast<char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// Passes the Windows-1251 byte of each character of a UTF-8 text to put, and tells
// whether every character had one; a text that is no UTF-8 has none.
template <typename Put>
constexpr bool EncodeWindows1251(std::string_view utf8, Put put) {
    std::size_t at = 0;
    while (at < utf8.size()) {
        const Utf8Character character = NextUtf8Character(utf8, at);
        if (!character.code) {
            return false;
        }
        const std::optional<char> byte = Windows1251Byte(*character.code);
        if (!byte) {
            return false;
        }
        put(*byte);
        at += character.length;
    }
    return true;
}

// The Windows-1251 bytes of a UTF-8 text, or nothing when a character has none.
inline std::optional<std::string> Windows1251FromUtf8(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    if (!EncodeWindows1251(utf8, [&bytes](char byte) { bytes += byte; })) {
        return std::nullopt;
    }
    return bytes;
}

// The Windows-1251 bytes of a UTF-8 text as far as the code page has them: a "?" for each
// character it lacks, and for each byte that is no UTF-8. For a text the pilot gave, shown
// back in the code page of the window's texts.
inline std::string Windows1251OrQuestionMarks(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Character character = NextUtf8Character(utf8, at);
        const std::optional<char> byte =
            character.code ? Windows1251Byte(*character.code) : std::nullopt;
        bytes += byte.value_or('?');
        at += character.length;
    }
    return bytes;
}

// The UTF-8 text of Windows-1251 bytes, for joining the pilot's texts with text that
// comes as UTF-8 (a file's path), which the code page could not hold.
inline std::string Utf8FromWindows1251(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        AppendUtf8(out, Windows1251Char(byte));
    }
    return out;
}

// A UTF-8 string literal as a template argument.
template <std::size_t N>
struct Utf8Literal {
    char chars[N]{};
    consteval Utf8Literal(const char (&literal)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            chars[i] = literal[i];
        }
    }
    constexpr std::string_view View() const { return {chars, N - 1}; }
};

namespace detail {

// Never defined, and not constexpr: a text that calls it does not compile.
void CharacterNotInWindows1251();

consteval std::size_t EncodedSize(std::string_view utf8) {
    std::size_t size = 0;
    if (!EncodeWindows1251(utf8, [&size](char) { ++size; })) {
        CharacterNotInWindows1251();
    }
    return size;
}

// The bytes with a terminating zero, for the code that hands them on as a C string.
template <Utf8Literal utf8>
consteval std::array<char, EncodedSize(utf8.View()) + 1> Encode() {
    std::array<char, EncodedSize(utf8.View()) + 1> bytes{};
    std::size_t at = 0;
    EncodeWindows1251(utf8.View(), [&](char byte) { bytes[at++] = byte; });
    return bytes;
}

template <Utf8Literal utf8>
inline constexpr std::array<char, EncodedSize(utf8.View()) + 1> kEncoded = Encode<utf8>();

}  // namespace detail

// The Windows-1251 bytes of a UTF-8 literal, made when the program is compiled.
template <Utf8Literal utf8>
inline constexpr std::string_view Windows1251{detail::kEncoded<utf8>.data(),
                                              detail::kEncoded<utf8>.size() - 1};

}  // namespace text
