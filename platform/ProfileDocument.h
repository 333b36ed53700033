#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Status.h"

namespace platform {

// A profile file ("[section]" lines followed by "key=value" lines) held in memory:
// loaded once, listed, read and edited, saved once. Every line that no edit
// touches is written back with exactly the bytes it was read with.
//
// Name matching, for sections and keys: a name that occurs byte for byte is
// matched exactly; only when there is no exact match is the first match that
// ignores ASCII case taken. Of duplicate sections or keys the first is the one
// read, written and erased.
class ProfileDocument {
  public:
    ProfileDocument() = default;

    // Parses `text`. Never fails: text that is not a profile file (NUL bytes,
    // UTF-16) is kept as it is, reads return what can be read, and the document
    // refuses to be saved (see Writable).
    static ProfileDocument Parse(std::string text);

    // Loads the file at `path`. A missing file loads as an empty document, as the
    // platform reads it; other read failures are returned.
    Status Load(const std::string& path);

    // Writes the document over `path` with ReplaceFile. Fails, leaving the file as
    // it was, when the document is not Writable or the write is refused.
    Status Save(const std::string& path) const;

    // The document's bytes as they would be saved.
    std::string Text() const;

    // False when the text is not a profile file that can be rewritten safely
    // (holds NUL bytes or is UTF-16); Reason() then says why.
    bool Writable() const;
    const std::string& Reason() const;

    // Section names in file order, each once as first written.
    std::vector<std::string> SectionNames() const;
    // Key names of a section in file order; none when the section is missing.
    std::vector<std::string> KeyNames(std::string_view section) const;
    // The value as stored (trimmed of spaces and tabs), or nothing when the
    // section or key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // The value, or `fallback` when the section or key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;

    // Sets a key's value, creating the section (at the end of the file) and the
    // key (after the last key line of its section) as needed.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // Removes the section and all its keys. A section written again before the
    // next Save lands where the erased one stood.
    void EraseSection(std::string_view section);

  private:
    // Defined by the implementation.
    struct Line;
    struct Section;
    std::string text_;
    std::string reason_;
};

}  // namespace platform
