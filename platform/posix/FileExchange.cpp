#include "platform/FileExchange.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/FileIo.h"
#include "platform/PathParts.h"
#include "platform/PathResolver.h"
#include "platform/TestHook.h"

namespace platform {

namespace {

// A failure reported for the link target `target`, told with the name the caller gave.
Status AsNamed(const Status& status, const std::string& target, const std::string& shown) {
    const std::string& message = status.message();
    if (message.compare(0, target.size(), target) == 0) {
        return status.Retold(shown, shown + message.substr(target.size()));
    }
    return status;
}

// The file `path` finally names, links followed, and its attributes; refuses
// what cannot take part in an exchange.
Status Target(const std::string& path, std::string& target, struct stat& st) {
    std::unique_ptr<char, decltype(&std::free)> resolved(
        realpath(ResolvePath(path).c_str(), nullptr), &std::free);
    if (!resolved) {
        return Status::FromErrno(errno, path);
    }
    target = resolved.get();
    if (stat(target.c_str(), &st) != 0) {
        return Status::FromErrno(errno, path);
    }
    if (S_ISDIR(st.st_mode)) {
        return Status::FromErrno(EISDIR, path);
    }
    if (!S_ISREG(st.st_mode)) {
        return Status::FileError(path, EINVAL, FailureKind::NotARegularFile, "not a regular file");
    }
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return Status::FileError(path, EACCES, FailureKind::ReadOnly, "read-only");
    }
    return Status::Ok();
}

// Writes `contents` to a new file next to `beside`, flushed to disk; its path in `made`.
Status WriteNewFile(const std::string& beside, std::string_view contents, mode_t mode,
                    const std::string& shownPath, std::string& made) {
    std::string path = beside + ".swap-XXXXXX";
    const int fd = mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) {
        return Status::FromErrno(errno, shownPath);
    }
    int error = fchmod(fd, mode) == 0 ? 0 : errno;
    while (error == 0 && !contents.empty()) {
        const ssize_t written = write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno != EINTR) {
                error = errno;
            }
            continue;
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    if (error == 0 && fsync(fd) != 0) {
        error = errno;
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(path.c_str());
        return Status::FromErrno(error, shownPath);
    }
    made = path;
    SyncFolder(FolderOf(path));
    return Status::Ok();
}

// The exchange for file systems that cannot swap two names in one step.
Status ExchangeBySteps(const std::string& first, const std::string& firstTarget,
                       const struct stat& firstStat, const std::string& second,
                       const std::string& secondTarget) {
    std::string firstBytes;
    std::string secondBytes;
    if (Status read = ReadWholeFile(firstTarget, firstBytes); !read) {
        return AsNamed(read, firstTarget, first);
    }
    if (Status read = ReadWholeFile(secondTarget, secondBytes); !read) {
        return AsNamed(read, secondTarget, second);
    }
    std::string copy;
    if (Status written =
            WriteNewFile(secondTarget, firstBytes, firstStat.st_mode & 07777, second, copy);
        !written) {
        return written;
    }
    if (int injected = CallTestHook("exchange.copy-written", copy)) {
        unlink(copy.c_str());
        return Status::FromErrno(injected, second);
    }
    if (Status replaced = ReplaceFileSafely(firstTarget, secondBytes); !replaced) {
        unlink(copy.c_str());
        return AsNamed(replaced, firstTarget, first);
    }
    // From here the first file's old bytes live only in `copy`: it is never removed.
    int error = CallTestHook("exchange.before-rename", copy);
    if (error == 0 && rename(copy.c_str(), secondTarget.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        return Status::FileError(
            second, error, KindOfErrno(error),
            std::string(std::strerror(error)) + "; the old " + first + " is kept as " + copy);
    }
    SyncFolder(FolderOf(secondTarget));
    return Status::Ok();
}

}  // namespace

Status ExchangeFiles(const std::string& first, const std::string& second) {
    std::string firstTarget;
    std::string secondTarget;
    struct stat firstStat;
    struct stat secondStat;
    if (Status found = Target(first, firstTarget, firstStat); !found) {
        return found;
    }
    if (Status found = Target(second, secondTarget, secondStat); !found) {
        return found;
    }
    if (firstStat.st_dev == secondStat.st_dev && firstStat.st_ino == secondStat.st_ino) {
        return Status::Ok();
    }
    int error = CallTestHook("exchange.rename", firstTarget);
    if (error == 0 && renameat2(AT_FDCWD, firstTarget.c_str(), AT_FDCWD, secondTarget.c_str(),
                                RENAME_EXCHANGE) != 0) {
        error = errno;
    }
    if (error == 0) {
        SyncFolder(FolderOf(firstTarget));
        if (FolderOf(secondTarget) != FolderOf(firstTarget)) {
            SyncFolder(FolderOf(secondTarget));
        }
        return Status::Ok();
    }
    if (error == EINVAL || error == ENOSYS || error == EXDEV) {
        return ExchangeBySteps(first, firstTarget, firstStat, second, secondTarget);
    }
    return Status::FromErrno(error, first);
}

}  // namespace platform
