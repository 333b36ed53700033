#include "platform/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/PathResolver.h"
#include "platform/TestHook.h"

namespace platform {

namespace {

constexpr size_t kBlockSize = 64 * 1024;
constexpr int kMaxLinkDepth = 40;

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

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

// Flushes a folder's entries, so that a rename in it survives a power cut.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        // Some file systems cannot flush a folder; the rename itself has happened.
        (void)fsync(fd);
        close(fd);
    }
}

// Writes `contents` into a new temporary file beside `target` and renames it
// over the target. On any failure the temporary file is removed again.
Status WriteAndRename(const std::string& target, std::string_view contents, mode_t mode,
                      const struct stat* existing, const std::string& shownPath) {
    const std::string folder = FolderOf(target);
    std::string temporary = folder + "/." + NameOf(target) + ".redazo-XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return Status::FromErrno(errno, shownPath);
    }
    int error = CallTestHook("replace.tempfile-created", target);
    if (error == 0 && fchmod(fd, mode) != 0) {
        error = errno;
    }
    if (error == 0 && existing &&
        (existing->st_uid != geteuid() || existing->st_gid != getegid())) {
        // Keep the owner where we may (we run as root); otherwise the file is ours.
        (void)fchown(fd, existing->st_uid, existing->st_gid);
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
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0) {
        error = CallTestHook("replace.before-rename", target);
    }
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(temporary.c_str());
        return Status::FromErrno(error, shownPath);
    }
    CallTestHook("replace.after-rename", target);
    SyncFolder(folder);
    return Status::Ok();
}

}  // namespace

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
        return Status::Error(EINVAL, path + ": not a regular file");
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

Status ReplaceFile(const std::string& path, std::string_view contents,
                   std::optional<mode_t> newFileMode) {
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
            return Status::Error(EINVAL, path + ": not a regular file");
        }
        // No write bit for anyone: the user made it read-only. Refused for root too.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            return Status::Error(EACCES, path + ": read-only");
        }
    }
    if (int injected = CallTestHook("replace.open-target", target)) {
        return Status::FromErrno(injected, path);
    }
    const mode_t mode = exists ? (st.st_mode & 07777) : newFileMode.value_or(0644);
    return WriteAndRename(target, contents, mode, exists ? &st : nullptr, path);
}

Status CopyFile(const std::string& source, const std::string& target) {
    std::string contents;
    if (Status read = ReadWholeFile(source, contents); !read) {
        return read;
    }
    struct stat st;
    std::optional<mode_t> mode;
    if (stat(ResolvePath(source).c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    }
    return ReplaceFile(target, contents, mode);
}

}  // namespace platform
