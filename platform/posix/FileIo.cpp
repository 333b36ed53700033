#include "platform/FileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/PathParts.h"
#include "platform/PathResolver.h"
#include "platform/TestHook.h"

namespace platform {

namespace {

constexpr size_t kBlockSize = 64 * 1024;
constexpr int kMaxLinkDepth = 40;

// Follows a chain of symbolic links to the path that is finally written. A link
// whose target does not exist yet yields that target, which is then created.
bool FollowLinks(std::string path, std::string& target, int& error) {
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = path;
            return true;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), link.data(), link.size());
        if (length < 0) {
            error = errno;
            return false;
        }
        link.resize(static_cast<size_t>(length));
        path = link.front() == '/' ? link : FolderOf(path) + "/" + link;
    }
    error = ELOOP;
    return false;
}

bool WriteAll(int fd, std::string_view data, const std::string& path, int& error) {
    while (!data.empty()) {
        const size_t chunk = data.size() < kBlockSize ? data.size() : kBlockSize;
        const ssize_t written = write(fd, data.data(), chunk);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
        if (int injected = CallTestHook("replace.block-written", path)) {
            error = injected;
            return false;
        }
    }
    return true;
}

// The name of the temporary files of `target`, up to the six random letters.
std::string TemporaryPrefix(const std::string& target) {
    return "." + NameOf(target) + ".redazo-";
}

// Removes the temporary files of `target` that a writer killed mid-way left in
// its folder. A writer holds a lock on its temporary file until the file is
// renamed, and the system drops the lock of a process that died; so a file that
// can be locked is a leftover, and one that cannot is being written right now
// and stays. Tidying only: a folder that cannot be read is left as it is.
void RemoveLeftovers(const std::string& folder, const std::string& target) {
    const std::string prefix = TemporaryPrefix(target);
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        return;
    }
    const int dirFd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strlen(name) != prefix.size() + 6 ||
            std::strncmp(name, prefix.c_str(), prefix.size()) != 0) {
            continue;
        }
        const int fd = openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat st;
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0) {
            (void)unlinkat(dirFd, name, 0);
        }
        close(fd);
    }
    closedir(dir);
}

// Whether the finished file takes the place of an existing target, or only a free name.
enum class Placing { kReplace, kNewNameOnly };

// Gives the finished temporary file the name `target` without ever replacing a file
// there (EEXIST). Where the file system cannot rename that way, the file is linked to
// the name, which fails in the same way, and its temporary name removed.
int PlaceUnderNewName(const std::string& temporary, const std::string& target) {
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        return errno;
    }
    if (link(temporary.c_str(), target.c_str()) != 0) {
        return errno;
    }
    (void)unlink(temporary.c_str());
    return 0;
}

// Writes `contents` into a new temporary file beside `target` and renames it
// over the target (or, for kNewNameOnly, to the target's free name). On any
// failure the temporary file is removed again.
// `ownerLike`, when given, is the file whose owner the new one keeps where we may.
Status WriteAndRename(const std::string& target, std::string_view contents, mode_t mode,
                      const struct stat* ownerLike, const std::string& shownPath,
                      Placing placing = Placing::kReplace) {
    const std::string folder = FolderOf(target);
    RemoveLeftovers(folder, target);
    std::string temporary = folder + "/" + TemporaryPrefix(target) + "XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return Status::FromErrno(errno, shownPath);
    }
    // Held until the rename: it tells RemoveLeftovers that this file is in use.
    int error = flock(fd, LOCK_EX) != 0 ? errno : 0;
    if (error == 0) {
        error = CallTestHook("replace.tempfile-created", target);
    }
    if (error == 0 && fchmod(fd, mode) != 0) {
        error = errno;
    }
    if (error == 0 && ownerLike &&
        (ownerLike->st_uid != geteuid() || ownerLike->st_gid != getegid())) {
        // Keep the owner where we may (we run as root); otherwise the file is ours.
        (void)fchown(fd, ownerLike->st_uid, ownerLike->st_gid);
    }
    if (error == 0) {
        WriteAll(fd, contents, target, error);
    }
    if (error == 0) {
        error = CallTestHook("replace.before-fsync", target);
    }
    if (error == 0 && fsync(fd) != 0) {
        error = errno;
    }
    if (error == 0) {
        error = CallTestHook("replace.after-fsync", target);
    }
    if (error == 0) {
        error = CallTestHook("replace.before-rename", target);
    }
    if (error == 0) {
        if (placing == Placing::kNewNameOnly) {
            error = PlaceUnderNewName(temporary, target);
        } else if (rename(temporary.c_str(), target.c_str()) != 0) {
            error = errno;
        }
    }
    if (error != 0) {
        unlink(temporary.c_str());
        close(fd);
        return Status::FromErrno(error, shownPath);
    }
    // Closed only now, keeping the lock up to the rename. fsync has already
    // reported every write error; close has nothing more to say about the data.
    (void)close(fd);
    CallTestHook("replace.after-rename", target);
    SyncFolder(folder);
    return Status::Ok();
}

}  // namespace

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        // Some file systems cannot flush a folder; the rename itself has happened.
        (void)fsync(fd);
        close(fd);
    }
}

Status ReadWholeFile(const std::string& path, std::string& contents) {
    contents.clear();
    const std::string resolved = ResolvePath(path);
    // Non-blocking, so that a FIFO never stalls us; it is refused below.
    const int fd = open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return Status::FromErrno(errno, path);
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        const int error = errno;
        close(fd);
        return Status::FromErrno(error, path);
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        if (S_ISDIR(st.st_mode)) {
            return Status::FromErrno(EISDIR, path);
        }
        return Status::FileError(path, EINVAL, FailureKind::NotARegularFile, "not a regular file");
    }
    contents.resize(static_cast<size_t>(st.st_size));
    size_t filled = 0;
    char probe[4096];
    for (;;) {
        // Read into the string while it has room; past the size fstat gave, into
        // a small buffer, so that the usual end of file costs no reallocation.
        const bool roomLeft = filled < contents.size();
        char* target = roomLeft ? contents.data() + filled : probe;
        const size_t room = roomLeft ? contents.size() - filled : sizeof probe;
        const ssize_t got = read(fd, target, room);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            close(fd);
            contents.clear();
            return Status::FromErrno(error, path);
        }
        if (got == 0) {
            break;
        }
        if (!roomLeft) {
            // The file grew since fstat: keep what arrived.
            contents.append(probe, static_cast<size_t>(got));
            filled = contents.size();
            continue;
        }
        filled += static_cast<size_t>(got);
    }
    close(fd);
    contents.resize(filled);
    return Status::Ok();
}

namespace {

// How a file that does not exist yet is made: its permission bits and, where we
// may, its owner (as another file's, for a copy).
struct NewFile {
    mode_t mode = kNewFileBits;
    const struct stat* ownerLike = nullptr;
};

Status ReplaceWhole(const std::string& path, std::string_view contents, const NewFile& newFile) {
    std::string target;
    int error = 0;
    if (!FollowLinks(ResolvePath(path), target, error)) {
        return Status::FromErrno(error, path);
    }
    struct stat st;
    const bool exists = stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) {
        return Status::FromErrno(errno, path);
    }
    if (exists) {
        if (S_ISDIR(st.st_mode)) {
            return Status::FromErrno(EISDIR, path);
        }
        if (!S_ISREG(st.st_mode)) {
            return Status::FileError(path, EINVAL, FailureKind::NotARegularFile,
                                     "not a regular file");
        }
        // No write bit for anyone: the user made it read-only. Refused for root too.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            return Status::FileError(path, EACCES, FailureKind::ReadOnly, "read-only");
        }
    }
    if (int injected = CallTestHook("replace.open-target", target)) {
        return Status::FromErrno(injected, path);
    }
    const mode_t mode = exists ? (st.st_mode & 07777) : newFile.mode;
    return WriteAndRename(target, contents, mode, exists ? &st : newFile.ownerLike, path);
}

// Reads `source` for a copy, and how a new file is made like it: its permission
// bits with `addedBits` on top, its owner. `newFile` points into `sourceStat`.
Status ReadSource(const std::string& source, std::string& contents, struct stat& sourceStat,
                  NewFile& newFile, mode_t addedBits) {
    if (Status read = ReadWholeFile(source, contents); !read) {
        return read;
    }
    if (stat(ResolvePath(source).c_str(), &sourceStat) == 0) {
        newFile.mode = (sourceStat.st_mode & 07777) | addedBits;
        newFile.ownerLike = &sourceStat;
    }
    return Status::Ok();
}

// Copies `source` over `target`; a new target is made like the source, with
// `addedBits` on top of its permission bits.
Status CopyWhole(const std::string& source, const std::string& target, mode_t addedBits) {
    std::string contents;
    struct stat st;
    NewFile newFile;
    if (Status read = ReadSource(source, contents, st, newFile, addedBits); !read) {
        return read;
    }
    return ReplaceWhole(target, contents, newFile);
}

}  // namespace

Status ReplaceFileSafely(const std::string& path, std::string_view contents,
                         PermissionBits newFileBits) {
    return ReplaceWhole(path, contents, NewFile{static_cast<mode_t>(newFileBits), nullptr});
}

Status CopyFileSafely(const std::string& source, const std::string& target) {
    return CopyWhole(source, target, 0);
}

Status CopyToBackup(const std::string& source, const std::string& backup) {
    return CopyWhole(source, backup, S_IWUSR);
}

Status CopyToNewFile(const std::string& source, const std::string& target) {
    std::string contents;
    struct stat sourceStat;
    NewFile newFile;
    if (Status read = ReadSource(source, contents, sourceStat, newFile, 0); !read) {
        return read;
    }
    // Anything of that name counts, a dangling link too: the name is taken.
    const std::string resolved = ResolvePath(target);
    struct stat st;
    if (lstat(resolved.c_str(), &st) == 0) {
        return Status::FromErrno(EEXIST, target);
    }
    if (errno != ENOENT) {
        return Status::FromErrno(errno, target);
    }
    if (int injected = CallTestHook("replace.open-target", resolved)) {
        return Status::FromErrno(injected, target);
    }
    return WriteAndRename(resolved, contents, newFile.mode, newFile.ownerLike, target,
                          Placing::kNewNameOnly);
}

}  // namespace platform
