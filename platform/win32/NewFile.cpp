#include <windows.h>

#include "platform/win32/NewFile.h"

#include <cstdint>

#include "platform/PathParts.h"
#include "platform/TestHook.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Error.h"

namespace platform {

namespace {

constexpr size_t kBlockSize = 64 * 1024;
constexpr size_t kLetters = 6;

// Six letters that differ from call to call and from process to process.
std::string RandomLetters() {
    static uint64_t counter = 0;
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    uint64_t x = static_cast<uint64_t>(now.QuadPart) ^ (uint64_t{GetCurrentProcessId()} << 32) ^
                 (++counter * 0x9E3779B97F4A7C15ull);
    // splitmix64's finish
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    std::string letters;
    for (size_t i = 0; i < kLetters; ++i) {
        letters += "abcdefghijklmnopqrstuvwxyz0123456789"[x % 36];
        x /= 36;
    }
    return letters;
}

// Windows reads these in a name given to FindFirstFile as wildcards.
bool HoldsWildcards(const std::string& text) {
    return text.find_first_of("*?<>\"") != std::string::npos;
}

// Removes a file that nobody else holds open, read-only or not, in one step: opened
// for us alone, so that no writer can open it in between.
void RemoveIfUnused(const std::wstring& path) {
    const HANDLE handle =
        CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, 0, nullptr,
                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileInformationByHandle(handle, &info) &&
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) {
            FILE_BASIC_INFO basic{};
            basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
            (void)SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof basic);
        }
        FILE_DISPOSITION_INFO disposition{TRUE};
        (void)SetFileInformationByHandle(handle, FileDispositionInfo, &disposition,
                                         sizeof disposition);
    }
    CloseHandle(handle);
}

}  // namespace

NewFile::~NewFile() {
    Close();
    if (!path_.empty() && !kept_) {
        RemoveIfUnused(Utf8ToWide(path_));
    }
}

void NewFile::Close() {
    if (handle_) {
        CloseHandle(handle_);
        handle_ = nullptr;
    }
}

Status NewFile::Create(const std::string& stem, const std::string& shown) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = stem + RandomLetters();
        // Shared for reading only: nobody may delete it while we write it.
        const HANDLE handle =
            CreateFileW(Utf8ToWide(candidate).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                        FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            handle_ = handle;
            path_ = candidate;
            return Status::Ok();
        }
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            return StatusFromWin32(error, shown);
        }
    }
    return StatusFromWin32(ERROR_FILE_EXISTS, shown);
}

Status NewFile::Write(std::string_view bytes, const std::string& shown, const char* blockPoint,
                      const std::string& hookPath) {
    while (!bytes.empty()) {
        const DWORD chunk =
            static_cast<DWORD>(bytes.size() < kBlockSize ? bytes.size() : kBlockSize);
        DWORD written = 0;
        if (!WriteFile(handle_, bytes.data(), chunk, &written, nullptr)) {
            return StatusFromWin32(GetLastError(), shown);
        }
        bytes.remove_prefix(written);
        if (blockPoint) {
            if (int injected = CallTestHook(blockPoint, hookPath)) {
                return Status::FromErrno(injected, shown);
            }
        }
    }
    return Status::Ok();
}

Status NewFile::Flush(const std::string& shown) {
    if (!FlushFileBuffers(handle_)) {
        return StatusFromWin32(GetLastError(), shown);
    }
    return Status::Ok();
}

Status NewFile::SetAttributes(unsigned long attributes, const std::string& shown) {
    FILE_BASIC_INFO basic{};  // times of 0 stay as they are
    basic.FileAttributes = attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
    if (!SetFileInformationByHandle(handle_, FileBasicInfo, &basic, sizeof basic)) {
        return StatusFromWin32(GetLastError(), shown);
    }
    return Status::Ok();
}

Status NewFile::RenameOver(const std::string& target, const std::string& shown) {
    return Rename(target, shown, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

Status NewFile::RenameToFreeName(const std::string& target, const std::string& shown) {
    // Without MOVEFILE_REPLACE_EXISTING the move itself refuses a taken name.
    return Rename(target, shown, MOVEFILE_WRITE_THROUGH);
}

Status NewFile::Rename(const std::string& target, const std::string& shown, unsigned long flags) {
    // MoveFileExW opens the file anew, which our own handle would refuse.
    Close();
    const std::wstring wideTarget = Utf8ToWide(target);
    if (MoveFileExW(Utf8ToWide(path_).c_str(), wideTarget.c_str(), flags)) {
        path_.clear();
        return Status::Ok();
    }
    DWORD error = GetLastError();
    if (error == ERROR_ACCESS_DENIED) {
        // Also what a target held open by another program gives: say so when it is.
        const HANDLE probe =
            CreateFileW(wideTarget.c_str(), DELETE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (probe != INVALID_HANDLE_VALUE) {
            CloseHandle(probe);
        } else if (GetLastError() == ERROR_SHARING_VIOLATION) {
            error = ERROR_SHARING_VIOLATION;
        }
    }
    return StatusFromWin32(error, shown);
}

void RemoveLeftovers(const std::string& stem) {
    const std::string stemName = NameOf(stem);
    if (stemName.empty() || HoldsWildcards(stemName)) {
        return;
    }
    const std::wstring wideStem = Utf8ToWide(stem);
    const std::wstring wideStemName = Utf8ToWide(stemName);
    const std::wstring folder = wideStem.substr(0, wideStem.size() - wideStemName.size());
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileExW((wideStem + L"*").c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        // The pattern also matches short 8.3 names and longer names: only ours count.
        const std::wstring name = found.cFileName;
        if (name.size() == wideStemName.size() + kLetters &&
            CompareStringOrdinal(name.c_str(), static_cast<int>(wideStemName.size()),
                                 wideStemName.c_str(), static_cast<int>(wideStemName.size()),
                                 TRUE) == CSTR_EQUAL &&
            (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            RemoveIfUnused(folder + name);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace platform
