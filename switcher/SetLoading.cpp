#include "switcher/SetLoading.h"

#include <cerrno>
#include <utility>

#include "platform/FileIo.h"
#include "platform/ProfileFile.h"

namespace switcher {

LoadedSet LoadSet(const std::string& setFile) {
    LoadedSet set;
    std::string bytes;
    if (platform::Status read = platform::ReadWholeFile(setFile, bytes); !read) {
        const bool missing = read.error() == ENOENT;
        set.result = missing ? LoadedSet::Result::Missing : LoadedSet::Result::Unreadable;
        set.failure = missing ? platform::Status::FromErrno(ENOENT, setFile) : std::move(read);
        return set;
    }
    profile::ProfileDocument document = profile::ProfileDocument::Parse(std::move(bytes));
    if (!document.Writable()) {
        set.result = LoadedSet::Result::Refused;
        set.failure = platform::Status::FileError(
            setFile, 0, platform::KindOfRefusal(document.ReasonKind()), document.Reason());
        return set;
    }
    set.result = LoadedSet::Result::Loaded;
    set.document = std::move(document);
    return set;
}

}  // namespace switcher
