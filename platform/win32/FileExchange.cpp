#include <windows.h>

#include "platform/FileExchange.h"

#include <cerrno>

#include "platform/FileIo.h"
#include "platform/TestHook.h"
#include "platform/win32/FileTarget.h"
#include "platform/win32/NewFile.h"
#include "platform/win32/Win32Error.h"

namespace platform {

namespace {

// A failure reported for the link target `target`, told with the name the caller gave.
Status AsNamed(const Status& status, const std::string& target, const std::string& shown) {
    const std::string& message = status.message();
    if (target != shown && message.compare(0, target.size(), target) == 0) {
        return status.Retold(shown, shown + message.substr(target.size()));
    }
    return status;
}

// The existing file `path` names, able to take part in an exchange.
Status Existing(const std::string& path, FileTarget& target) {
    if (Status found = FindTarget(path, target); !found) {
        return found;
    }
    return target.exists ? Status::Ok() : StatusFromWin32(ERROR_FILE_NOT_FOUND, path);
}

}  // namespace

// Windows cannot exchange two names in one step, so this is always done in steps, each of
// which leaves both contents on disk: the first's bytes go to a new file beside the second,
// flushed; the first is replaced whole by the second's bytes; the new file is renamed
// over the second.
Status ExchangeFiles(const std::string& first, const std::string& second) {
    FileTarget a;
    FileTarget b;
    if (Status found = Existing(first, a); !found) {
        return found;
    }
    if (Status found = Existing(second, b); !found) {
        return found;
    }
    if (a.volume == b.volume && a.index == b.index) {
        return Status::Ok();
    }
    // Where a one-step exchange would be tried; one that the system cannot make (EINVAL,
    // ENOSYS, EXDEV) goes on in steps, as it always does here.
    if (int error = CallTestHook("exchange.rename", a.path);
        error != 0 && error != EINVAL && error != ENOSYS && error != EXDEV) {
        return Status::FromErrno(error, first);
    }
    std::string firstBytes;
    std::string secondBytes;
    if (Status read = ReadWholeFile(a.path, firstBytes); !read) {
        return AsNamed(read, a.path, first);
    }
    if (Status read = ReadWholeFile(b.path, secondBytes); !read) {
        return AsNamed(read, b.path, second);
    }
    NewFile copy;
    if (Status made = copy.Create(b.path + ".swap-", second); !made) {
        return made;
    }
    if (Status written = copy.Write(firstBytes, second); !written) {
        return written;
    }
    if (Status flushed = copy.Flush(second); !flushed) {
        return flushed;
    }
    if (Status set = copy.SetAttributes(KeptAttributes(a.attributes), second); !set) {
        return set;
    }
    if (int injected = CallTestHook("exchange.copy-written", copy.path())) {
        return Status::FromErrno(injected, second);
    }
    if (Status replaced = ReplaceFileSafely(a.path, secondBytes); !replaced) {
        return AsNamed(replaced, a.path, first);
    }
    // From here the first file's old bytes live only in the copy: it is never removed.
    copy.Keep();
    const std::string kept = copy.path();
    Status renamed = Status::Ok();
    if (int injected = CallTestHook("exchange.before-rename", kept)) {
        renamed = Status::FromErrno(injected, second);
    } else {
        renamed = copy.RenameOver(b.path, second);
    }
    if (!renamed) {
        return renamed.Retold(second,
                              renamed.message() + "; the old " + first + " is kept as " + kept);
    }
    return Status::Ok();
}

}  // namespace platform
