#include "platform/FolderLock.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Error.h"

namespace platform {

namespace {

// How often a wait for a lock that this process holds itself asks again.
constexpr std::chrono::milliseconds kRetry{50};

// The names of the locks this process holds. A mutex is taken again by the thread that
// holds it without waiting, so a second lock of one folder in this process is refused here.
std::mutex heldGuard;
std::set<std::string> held;

// The folder's full path, with backslashes, without a trailing one (but "C:\" keeps its
// own) and in lower case, so that every spelling of one folder names one lock.
std::wstring FoldedFullPath(const std::string& folder) {
    const std::wstring wide = Utf8ToWide(folder);
    std::wstring full(MAX_PATH, L'\0');
    DWORD length =
        GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length);
        length =
            GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    full.resize(length > 0 && length < full.size() ? length : 0);
    if (full.empty()) {
        full = wide;
    }
    for (wchar_t& c : full) {
        if (c == L'/') {
            c = L'\\';
        }
    }
    while (full.size() > 3 && full.back() == L'\\') {
        full.pop_back();
    }
    std::wstring folded(full.size(), L'\0');
    const int written = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, full.c_str(),
                                      static_cast<int>(full.size()), folded.data(),
                                      static_cast<int>(folded.size()), nullptr, nullptr, 0);
    return written > 0 ? folded.substr(0, static_cast<size_t>(written)) : full;
}

// "Local\Redazo.SettingsLock.<FNV-1a hash of the folded path, 16 hex digits>".
std::string MutexName(const std::string& folder) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const wchar_t unit : FoldedFullPath(folder)) {
        for (int shift = 0; shift < 16; shift += 8) {
            hash ^= (static_cast<std::uint64_t>(unit) >> shift) & 0xFF;
            hash *= 1099511628211ull;
        }
    }
    char name[64];
    std::snprintf(name, sizeof name, "Local\\Redazo.SettingsLock.%016llx",
                  static_cast<unsigned long long>(hash));
    return name;
}

// Marks `name` as held by this process; false when it is already.
bool HoldInProcess(const std::string& name) {
    const std::lock_guard<std::mutex> guard(heldGuard);
    return held.insert(name).second;
}

void LetGoInProcess(const std::string& name) {
    const std::lock_guard<std::mutex> guard(heldGuard);
    held.erase(name);
}

}  // namespace

void FolderLock::Release() {
    if (handle_ != kNone) {
        const auto mutex = reinterpret_cast<HANDLE>(std::exchange(handle_, kNone));
        ReleaseMutex(mutex);
        CloseHandle(mutex);
        LetGoInProcess(key_);
    }
    key_.clear();
}

FolderLock::Outcome FolderLock::Take(const std::string& folder, std::chrono::milliseconds patience,
                                     Status& status) {
    Release();
    // The mutex needs no folder; the lock is refused for one that is not there all the same,
    // as on Linux.
    const DWORD attributes = GetFileAttributesW(Utf8ToWide(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        status = StatusFromWin32(
            attributes == INVALID_FILE_ATTRIBUTES ? GetLastError() : ERROR_DIRECTORY, folder);
        return Outcome::Failed;
    }
    const std::string name = MutexName(folder);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!HoldInProcess(name)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return Outcome::Busy;
        }
        std::this_thread::sleep_for(kRetry);
    }
    // Not inherited by the programs this process starts.
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, Utf8ToWide(name).c_str());
    if (!mutex) {
        status = StatusFromWin32(GetLastError(), folder);
        LetGoInProcess(name);
        return Outcome::Failed;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    const DWORD waited = WaitForSingleObject(
        mutex, static_cast<DWORD>(std::max<long long>(0, static_cast<long long>(left.count()))));
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        const DWORD error = GetLastError();
        CloseHandle(mutex);
        LetGoInProcess(name);
        if (waited == WAIT_TIMEOUT) {
            return Outcome::Busy;
        }
        status = StatusFromWin32(error, folder);
        return Outcome::Failed;
    }
    handle_ = reinterpret_cast<std::intptr_t>(mutex);
    key_ = name;
    status = Status::Ok();
    return Outcome::Taken;
}

}  // namespace platform
