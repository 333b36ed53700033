#pragma once

#include <string>
#include <string_view>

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

// A value written on disk at once: the file is read, the value set, creating the file,
// the section and the key as needed, and the file replaced, even when the value is
// already there, so that a file that cannot be written shows (the write probe). The
// folder must exist. When the file was written and `written` is given, it receives the
// document as written, so that a caller going on with the file need not load it again.
Status WriteProfileString(const std::string& file, std::string_view section, std::string_view key,
                          std::string_view value, profile::ProfileDocument* written = nullptr);

}  // namespace platform
