#include <windows.h>

#include "platform/win32/FileTarget.h"

#include <cerrno>

#include "platform/PathParts.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Error.h"

namespace platform {

namespace {

Status Refusal(DWORD attributes, const std::string& path) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return Status::FromErrno(EISDIR, path);
    }
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        return Status::FileError(path, EACCES, FailureKind::ReadOnly, "read-only");
    }
    return Status::Ok();
}

// The name the file `path` names has on disk; `path`'s own when it cannot be told.
std::string NameOnDisk(const std::string& path, const std::wstring& wide) {
    // FindFirstFile reads these as wildcards; such a name is none of a file anyway.
    if (NameOf(path).find_first_of("*?<>\"") != std::string::npos) {
        return path;
    }
    WIN32_FIND_DATAW found;
    const HANDLE search =
        FindFirstFileExW(wide.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        return path;
    }
    FindClose(search);
    return Beside(path, WideToUtf8(found.cFileName));
}

// The full path of the file `handle` is open on, links followed.
std::string FinalPath(HANDLE handle, const std::string& fallback) {
    std::wstring buffer(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 4; ++attempt) {
        const DWORD length =
            GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()), 0);
        if (length == 0) {
            return fallback;
        }
        if (length < buffer.size()) {
            buffer.resize(length);
            return WideToUtf8(buffer);
        }
        buffer.resize(length);
    }
    return fallback;
}

}  // namespace

unsigned long KeptAttributes(unsigned long attributes) {
    return attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                         FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
}

Status FindTarget(const std::string& path, FileTarget& target) {
    target = FileTarget{};
    target.path = path;
    const std::wstring wide = Utf8ToWide(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return Status::Ok();  // made anew; a missing folder fails then
        }
        return StatusFromWin32(error, path);
    }
    const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (!link) {
        if (Status refused = Refusal(attributes, path); !refused) {
            return refused;
        }
    }
    // Opened for us alone: Windows cannot rename over a file that another program holds
    // open, whatever that program shares, and this open fails alike.
    const HANDLE handle = CreateFileW(wide.c_str(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return StatusFromWin32(GetLastError(), path);
    }
    BY_HANDLE_FILE_INFORMATION info{};
    Status status = Status::Ok();
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        status =
            Status::FileError(path, EINVAL, FailureKind::NotARegularFile, "not a regular file");
    } else if (!GetFileInformationByHandle(handle, &info)) {
        status = StatusFromWin32(GetLastError(), path);
    } else {
        status = Refusal(info.dwFileAttributes, path);
    }
    if (status) {
        target.exists = true;
        target.attributes = info.dwFileAttributes;
        target.volume = info.dwVolumeSerialNumber;
        target.index = (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
        target.path = link ? FinalPath(handle, path) : NameOnDisk(path, wide);
    }
    CloseHandle(handle);
    return status;
}

}  // namespace platform
