#include <windows.h>
// windows.h first: the Toolhelp header builds on it.
#include <tlhelp32.h>

#include <string_view>

#include "platform/SimulatorProcess.h"

namespace platform {

namespace {

// True when `file`, a program file's name or path, names "fs9.exe" in any letter case.
bool IsSimulatorFile(std::wstring_view file) {
    const size_t separator = file.find_last_of(L"\\/");
    const std::wstring_view name =
        separator == std::wstring_view::npos ? file : file.substr(separator + 1);
    constexpr std::wstring_view kSimulator = L"fs9.exe";
    if (name.size() != kSimulator.size()) {
        return false;
    }
    for (size_t i = 0; i < name.size(); ++i) {
        wchar_t c = name[i];
        if (c >= L'A' && c <= L'Z') {
            c = static_cast<wchar_t>(c - L'A' + L'a');
        }
        if (c != kSimulator[i]) {
            return false;
        }
    }
    return true;
}

class Snapshot {
  public:
    Snapshot() : handle_(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)) {}
    ~Snapshot() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

}  // namespace

std::optional<int> RunningSimulator(const std::string& /*prefix*/) {
    const Snapshot snapshot;
    if (snapshot.get() == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    const DWORD self = GetCurrentProcessId();
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
         more = Process32NextW(snapshot.get(), &entry)) {
        if (entry.th32ProcessID != self && IsSimulatorFile(entry.szExeFile)) {
            return static_cast<int>(entry.th32ProcessID);
        }
    }
    return std::nullopt;
}

}  // namespace platform
