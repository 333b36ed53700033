#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/FailureKind.h"
#include "platform/Status.h"
#include "profile/ProfileDocument.h"

namespace platform {

// Profile files on disk: a ProfileDocument loaded from a file and saved over it.

// Loads the file at `path` into `document`. A missing file loads as an empty document,
// as Windows reads it; other read failures are returned, leaving `document` empty.
Status LoadProfile(const std::string& path, profile::ProfileDocument& document);

// Writes `document` over `path` with ReplaceFileSafely. Fails, leaving the file as it
// was, when the document is not Writable (saying why) or the write is refused.
Status SaveProfile(const std::string& path, const profile::ProfileDocument& document);

// The kind of failure a document's refusal to be saved is.
FailureKind KindOfRefusal(profile::Refusal refusal);

// The per-call profile-file facility: every call reads the file from disk and
// every write replaces it on disk at once (through LoadProfile and SaveProfile).
// For the few calls that must really reach the disk, such as the write probe; bulk
// edits load a ProfileDocument, edit it and save it once.

// The value of `key` in `section`, or `fallback` when the file, the section or the
// key is missing or the file cannot be read.
std::string ReadProfileString(const std::string& file, std::string_view section,
                              std::string_view key, std::string_view fallback);

// Sets a value, creating the file, the section and the key as needed. The folder
// must exist. When the file was written and `written` is given, it receives the
// document as written, so that a caller going on with the file need not load
// it again.
Status WriteProfileString(const std::string& file, std::string_view section, std::string_view key,
                          std::string_view value, profile::ProfileDocument* written = nullptr);

// Removes a section with all its keys.
Status EraseProfileSection(const std::string& file, std::string_view section);

// Section names in file order; none when the file is missing or unreadable.
std::vector<std::string> ProfileSectionNames(const std::string& file);

// Key names of a section in file order; none when the section or file is missing.
std::vector<std::string> ProfileKeyNames(const std::string& file, std::string_view section);

}  // namespace platform
