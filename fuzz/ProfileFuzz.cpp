// libFuzzer target for the profile-file engine: any bytes are parsed, and
// - saving the document untouched gives back exactly the same bytes;
// - erasing one section and writing its keys back, as a switch does, leaves
//   every other section and the lines before the first section byte for byte
//   as they were, and the result reads back with the keys and values written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profile/ProfileDocument.h"
#include "profile/ProfileSyntax.h"

namespace {

using profile::EqualsIgnoringAsciiCase;
using profile::ProfileDocument;
using profile::TrimBlanks;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A piece of a profile file: the lines before the first section (name empty,
// `isSection` false) or a section line with the lines up to the next one.
struct Block {
    bool isSection = false;
    std::string name;
    std::string text;
};

// Cuts a text into blocks, independently of the engine: lines end at LF, CR LF
// or a lone CR; a line whose first non-blank byte is '[' starts a section named
// by what follows, up to the first ']', without outer blanks.
std::vector<Block> Blocks(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    std::vector<Block> blocks(1);
    size_t at = 0;
    while (at < text.size()) {
        size_t end = at;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') {
            ++end;
        }
        size_t next = end;
        if (next < text.size()) {
            next += text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n' ? 2 : 1;
        }
        const std::string_view line = text.substr(at, end - at);
        const std::string_view trimmed = TrimBlanks(line);
        if (!trimmed.empty() && trimmed.front() == '[') {
            std::string_view name = trimmed.substr(1);
            name = TrimBlanks(name.substr(0, name.find(']')));
            blocks.push_back({true, std::string(name), ""});
        }
        blocks.back().text.append(text.substr(at, next - at));
        at = next;
    }
    return blocks;
}

// The blocks that are not a section named `name` (ignoring ASCII case).
std::vector<std::pair<std::string, std::string>> Others(std::string_view text,
                                                        const std::string& name) {
    std::vector<std::pair<std::string, std::string>> others;
    for (Block& block : Blocks(text)) {
        if (!block.isSection || !EqualsIgnoringAsciiCase(block.name, name)) {
            others.emplace_back(std::move(block.name), std::move(block.text));
        }
    }
    return others;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    ProfileDocument document = ProfileDocument::Parse(input);
    Check(document.Text() == input);
    if (!document.Writable()) {
        return 0;
    }
    const std::vector<std::string> sections = document.SectionNames();
    if (sections.empty()) {
        return 0;
    }

    // The section to rewrite, chosen by the input's last byte.
    const std::string& section = sections[size == 0 ? 0 : data[size - 1] % sections.size()];
    std::vector<std::string> keys = document.KeyNames(section);
    std::vector<std::string> values;
    for (const std::string& key : keys) {
        values.push_back(document.ReadString(section, key, "0"));
    }
    if (keys.empty()) {
        // Erased and given no keys, a section is gone for good, and the lines
        // that followed its header join the section before it; give it one.
        keys.push_back("KEY");
        values.push_back("value");
    }
    document.EraseSection(section);
    for (size_t k = 0; k < keys.size(); ++k) {
        document.WriteString(section, keys[k], values[k]);
    }
    Check(document.Writable());
    const std::string output = document.Text();
    Check(Others(output, section) == Others(input, section));

    // Read back: each key once, as first spelled, holding the last value
    // written to it (names match ignoring ASCII case).
    std::vector<std::pair<std::string, std::string>> expected;
    for (size_t k = 0; k < keys.size(); ++k) {
        bool found = false;
        for (auto& [name, value] : expected) {
            if (EqualsIgnoringAsciiCase(name, keys[k])) {
                value = values[k];
                found = true;
            }
        }
        if (!found) {
            expected.emplace_back(keys[k], values[k]);
        }
    }
    const ProfileDocument reread = ProfileDocument::Parse(output);
    Check(reread.Text() == output);
    const std::vector<std::string> rereadKeys = reread.KeyNames(section);
    Check(rereadKeys.size() == expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        Check(rereadKeys[k] == expected[k].first);
        Check(reread.ReadString(section, expected[k].first, "\n") == expected[k].second);
    }
    return 0;
}
