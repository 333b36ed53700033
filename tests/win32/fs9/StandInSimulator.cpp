// Stands in for the simulator in the tests of the Windows build; it is built as "fs9.exe"
// beside the test programs.
// Started with REDAZO_STAND_IN_RECORD naming a file, it writes into that file how it was
// started (its program file, its command line and its current folder, one a line, UTF-8)
// and ends. Otherwise it stays (having written the same into the file that
// REDAZO_STAND_IN_READY names, if any), as a running simulator does, until the process that
// started it ends, and a minute at most: a test that dies leaves nothing behind for long
// (a process left running would keep Wine's server, and so the end of the tests, waiting).
// Started with REDAZO_STAND_IN_STARTS naming a file, it first appends its command line
// to it, a line a start.
#include <windows.h>
// windows.h first: the Toolhelp header builds on it.
#include <tlhelp32.h>

#include <string>

namespace {

std::wstring ModuleFile() {
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

std::wstring CurrentFolder() {
    std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
    folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return folder;
}

std::string Utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    std::string bytes(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), static_cast<int>(bytes.size()),
                        nullptr, nullptr);
    return bytes;
}

// Written whole beside the record, then moved over it, so a reader never sees a part.
int Record(const std::wstring& record) {
    const std::string text =
        Utf8(ModuleFile()) + "\n" + Utf8(GetCommandLineW()) + "\n" + Utf8(CurrentFolder()) + "\n";
    const std::wstring partial = record + L".partial";
    HANDLE file =
        CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 2;
    }
    DWORD written = 0;
    const bool ok =
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
        written == text.size();
    CloseHandle(file);
    if (!ok || !MoveFileExW(partial.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        return 2;
    }
    return 0;
}

DWORD ParentProcessId() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return 0;
    }
    const DWORD self = GetCurrentProcessId();
    DWORD parent = 0;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == self) {
            parent = entry.th32ParentProcessID;
        }
    }
    CloseHandle(snapshot);
    return parent;
}

std::wstring Variable(const wchar_t* name) {
    std::wstring value(GetEnvironmentVariableW(name, nullptr, 0), L'\0');
    if (!value.empty()) {
        value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
    }
    return value;
}

}  // namespace

// Appends the command line and a line break to `starts`.
int AppendStart(const std::wstring& starts) {
    const std::string line = Utf8(GetCommandLineW()) + "\n";
    HANDLE file = CreateFileW(starts.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 2;
    }
    DWORD written = 0;
    const bool ok =
        WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) &&
        written == line.size();
    CloseHandle(file);
    return ok ? 0 : 2;
}

int wmain() {
    const std::wstring starts = Variable(L"REDAZO_STAND_IN_STARTS");
    if (!starts.empty() && AppendStart(starts) != 0) {
        return 2;
    }
    const std::wstring record = Variable(L"REDAZO_STAND_IN_RECORD");
    if (!record.empty()) {
        return Record(record);
    }
    // Tells a test that it runs, the same record written into that file.
    const std::wstring ready = Variable(L"REDAZO_STAND_IN_READY");
    if (!ready.empty() && Record(ready) != 0) {
        return 2;
    }
    constexpr DWORD kLongest = 60 * 1000;
    const DWORD parentId = ParentProcessId();
    HANDLE parent = parentId ? OpenProcess(SYNCHRONIZE, FALSE, parentId) : nullptr;
    if (parent) {
        WaitForSingleObject(parent, kLongest);
        CloseHandle(parent);
    } else {
        Sleep(kLongest);
    }
    return 0;
}
