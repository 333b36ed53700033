#include "platform/ProfileFile.h"

#include <cerrno>

#include "platform/FileIo.h"

namespace platform {

using profile::ProfileDocument;

Status LoadProfile(const std::string& path, ProfileDocument& document) {
    std::string contents;
    Status read = ReadWholeFile(path, contents);
    if (!read) {
        document = ProfileDocument();
        // A missing file reads as empty, as Windows reads it.
        return read.error() == ENOENT ? Status::Ok() : read;
    }
    document = ProfileDocument::Parse(std::move(contents));
    return Status::Ok();
}

Status SaveProfile(const std::string& path, const ProfileDocument& document) {
    if (!document.Writable()) {
        return Status::FileError(path, 0, KindOfRefusal(document.ReasonKind()), document.Reason());
    }
    return ReplaceFileSafely(path, document.Text());
}

FailureKind KindOfRefusal(profile::Refusal refusal) {
    switch (refusal) {
        case profile::Refusal::Utf16:
            return FailureKind::NotTextUtf16;
        case profile::Refusal::NulBytes:
            return FailureKind::NotTextNulBytes;
        case profile::Refusal::TooLarge:
            return FailureKind::TooLargeForSettings;
        case profile::Refusal::UnwritableKey:
            return FailureKind::UnwritableKey;
        case profile::Refusal::None:
            break;
    }
    return FailureKind::Other;
}

Status WriteProfileString(const std::string& file, std::string_view section, std::string_view key,
                          std::string_view value, ProfileDocument* written) {
    ProfileDocument document;
    if (Status loaded = LoadProfile(file, document); !loaded) {
        return loaded;
    }
    document.WriteString(section, key, value);
    // Written even when the value is already there: the caller relies on the
    // file really being replaced (the write probe), so a refusal must show.
    Status saved = SaveProfile(file, document);
    if (saved && written) {
        *written = std::move(document);
    }
    return saved;
}

}  // namespace platform
