#include <windows.h>

#include "platform/FileIo.h"

#include <cerrno>

#include "platform/PathParts.h"
#include "platform/TestHook.h"
#include "platform/win32/FileTarget.h"
#include "platform/win32/NewFile.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Error.h"

namespace platform {

namespace {

// The largest piece one ReadFile call is asked for.
constexpr DWORD kReadPiece = 1u << 30;

// Whether the finished file takes the place of an existing target, or only a free name.
enum class Placing { kReplace, kNewNameOnly };

// Writes `contents` into a new temporary file beside `target` and renames it over the
// target (or, for kNewNameOnly, to the target's free name). On any failure the
// temporary file is removed again.
Status WriteAndRename(const std::string& target, std::string_view contents,
                      unsigned long attributes, const std::string& shownPath,
                      Placing placing = Placing::kReplace) {
    const std::string stem = Beside(target, "." + NameOf(target) + ".redazo-");
    RemoveLeftovers(stem);
    NewFile file;
    if (Status created = file.Create(stem, shownPath); !created) {
        return created;
    }
    int injected = CallTestHook("replace.tempfile-created", target);
    if (injected == 0) {
        if (Status written = file.Write(contents, shownPath, "replace.block-written", target);
            !written) {
            return written;
        }
        injected = CallTestHook("replace.before-fsync", target);
    }
    if (injected == 0) {
        if (Status flushed = file.Flush(shownPath); !flushed) {
            return flushed;
        }
        injected = CallTestHook("replace.after-fsync", target);
    }
    if (injected == 0) {
        if (Status set = file.SetAttributes(attributes, shownPath); !set) {
            return set;
        }
        injected = CallTestHook("replace.before-rename", target);
    }
    if (injected != 0) {
        return Status::FromErrno(injected, shownPath);
    }
    if (Status renamed = placing == Placing::kNewNameOnly ? file.RenameToFreeName(target, shownPath)
                                                          : file.RenameOver(target, shownPath);
        !renamed) {
        return renamed;
    }
    CallTestHook("replace.after-rename", target);
    return Status::Ok();
}

// Replaces `path` whole; a file that does not exist yet gets `newAttributes`.
Status ReplaceWhole(const std::string& path, std::string_view contents,
                    unsigned long newAttributes) {
    FileTarget target;
    if (Status found = FindTarget(path, target); !found) {
        return found;
    }
    if (int injected = CallTestHook("replace.open-target", target.path)) {
        return Status::FromErrno(injected, path);
    }
    const unsigned long attributes =
        target.exists ? KeptAttributes(target.attributes) : newAttributes;
    return WriteAndRename(target.path, contents, attributes, path);
}

// Reads `source` for a copy, and the attributes a new file takes over from it, less
// `dropped`.
Status ReadSource(const std::string& source, std::string& contents, unsigned long& attributes,
                  unsigned long dropped) {
    if (Status read = ReadWholeFile(source, contents); !read) {
        return read;
    }
    attributes = GetFileAttributesW(Utf8ToWide(source).c_str());
    attributes = attributes == INVALID_FILE_ATTRIBUTES ? 0 : KeptAttributes(attributes) & ~dropped;
    return Status::Ok();
}

// Copies `source` over `target`; a new target takes the source's attributes, less
// `dropped`.
Status CopyWhole(const std::string& source, const std::string& target, unsigned long dropped) {
    std::string contents;
    unsigned long attributes = 0;
    if (Status read = ReadSource(source, contents, attributes, dropped); !read) {
        return read;
    }
    return ReplaceWhole(target, contents, attributes);
}

}  // namespace

void SyncFolder(const std::string& folder) {
    const HANDLE handle = CreateFileW(Utf8ToWide(folder).c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        // Not every file system flushes a folder; the rename itself has happened.
        (void)FlushFileBuffers(handle);
        CloseHandle(handle);
    }
}

Status ReadWholeFile(const std::string& path, std::string& contents) {
    contents.clear();
    const std::wstring wide = Utf8ToWide(path);
    // Others may go on reading, writing, even replacing it while we read.
    const HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesW(wide.c_str());
        if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            return Status::FromErrno(EISDIR, path);
        }
        return StatusFromWin32(error, path);
    }
    // A device (CON, NUL, COM1) or a pipe could block or never end.
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return Status::FileError(path, EINVAL, FailureKind::NotARegularFile, "not a regular file");
    }
    LARGE_INTEGER size{};
    if (GetFileSizeEx(handle, &size)) {
        contents.reserve(static_cast<size_t>(size.QuadPart));
    }
    // Read on up to the end, also past the size found: the file may have grown since.
    char probe[4096];
    for (;;) {
        const size_t room = contents.capacity() - contents.size();
        const bool intoString = room > 0;
        const DWORD wanted = intoString ? static_cast<DWORD>(room < kReadPiece ? room : kReadPiece)
                                        : static_cast<DWORD>(sizeof probe);
        const size_t filled = contents.size();
        if (intoString) {
            contents.resize(filled + wanted);
        }
        DWORD got = 0;
        if (!ReadFile(handle, intoString ? contents.data() + filled : probe, wanted, &got,
                      nullptr)) {
            const DWORD error = GetLastError();
            CloseHandle(handle);
            contents.clear();
            return StatusFromWin32(error, path);
        }
        if (intoString) {
            contents.resize(filled + got);
        } else {
            contents.append(probe, got);
        }
        if (got == 0) {
            break;
        }
    }
    CloseHandle(handle);
    return Status::Ok();
}

Status ReplaceFileSafely(const std::string& path, std::string_view contents,
                         PermissionBits newFileBits) {
    // Of the bits, Windows knows only whether they let anyone write.
    const bool readOnly = (newFileBits & 0222) == 0;
    return ReplaceWhole(path, contents, readOnly ? FILE_ATTRIBUTE_READONLY : 0);
}

Status CopyFileSafely(const std::string& source, const std::string& target) {
    return CopyWhole(source, target, 0);
}

Status CopyToBackup(const std::string& source, const std::string& backup) {
    return CopyWhole(source, backup, FILE_ATTRIBUTE_READONLY);
}

Status CopyToNewFile(const std::string& source, const std::string& target) {
    std::string contents;
    unsigned long attributes = 0;
    if (Status read = ReadSource(source, contents, attributes, 0); !read) {
        return read;
    }
    // Anything of that name counts, a folder too: the name is taken.
    if (GetFileAttributesW(Utf8ToWide(target).c_str()) != INVALID_FILE_ATTRIBUTES) {
        return Status::FromErrno(EEXIST, target);
    }
    if (const DWORD error = GetLastError();
        error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
        return StatusFromWin32(error, target);
    }
    if (int injected = CallTestHook("replace.open-target", target)) {
        return Status::FromErrno(injected, target);
    }
    return WriteAndRename(target, contents, attributes, target, Placing::kNewNameOnly);
}

}  // namespace platform
