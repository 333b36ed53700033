#include "platform/ProfileFile.h"

#include "platform/ProfileDocument.h"

namespace platform {

std::string ReadProfileString(const std::string& file, std::string_view section,
                              std::string_view key, std::string_view fallback) {
    ProfileDocument document;
    if (!document.Load(file)) {
        return std::string(fallback);
    }
    return document.ReadString(section, key, fallback);
}

Status WriteProfileString(const std::string& file, std::string_view section, std::string_view key,
                          std::string_view value, ProfileDocument* written) {
    ProfileDocument document;
    if (Status loaded = document.Load(file); !loaded) {
        return loaded;
    }
    document.WriteString(section, key, value);
    // Written even when the value is already there: the caller relies on the
    // file really being replaced (the write probe), so a refusal must show.
    Status saved = document.Save(file);
    if (saved && written) {
        *written = std::move(document);
    }
    return saved;
}

Status EraseProfileSection(const std::string& file, std::string_view section) {
    ProfileDocument document;
    if (Status loaded = document.Load(file); !loaded) {
        return loaded;
    }
    if (!document.Writable()) {
        return document.Save(file);  // fails, saying why the file is not rewritten
    }
    const std::string before = document.Text();
    document.EraseSection(section);
    if (document.Text() == before) {
        // No such section: nothing to remove, and a missing file stays missing.
        return Status::Ok();
    }
    return document.Save(file);
}

std::vector<std::string> ProfileSectionNames(const std::string& file) {
    ProfileDocument document;
    if (!document.Load(file)) {
        return {};
    }
    return document.SectionNames();
}

std::vector<std::string> ProfileKeyNames(const std::string& file, std::string_view section) {
    ProfileDocument document;
    if (!document.Load(file)) {
        return {};
    }
    return document.KeyNames(section);
}

}  // namespace platform
