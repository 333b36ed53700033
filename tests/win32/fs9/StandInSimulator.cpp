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
// Started with REDAZO_STAND_IN_WRITE_AFTER naming a file, it waits (a minute at most) until
// that file is there, then writes 300 KB on its standard output and as much on its
// standard error, more than a pipe holds, and writes into the file's name with ".written"
// added how that went ("written", or "failed" and the error code), then ends: a program that
// goes on writing long after whoever started it has gone.
// It builds as a 64-bit and as a 32-bit program alike.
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

// Writes `text` into `path`: whole beside it, then moved over it, so a reader never sees a
// part. 0, or 2 when it could not.
int WriteWhole(const std::wstring& path, const std::string& text) {
    const std::wstring partial = path + L".partial";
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
    if (!ok || !MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        return 2;
    }
    return 0;
}

int Record(const std::wstring& record) {
    return WriteWhole(record, Utf8(ModuleFile()) + "\n" + Utf8(GetCommandLineW()) + "\n" +
                                  Utf8(CurrentFolder()) + "\n");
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

// Writes 300 KB into the standard handle `which`; 0, or the error code.
DWORD WriteMuch(DWORD which) {
    const std::string block(1024, 'x');
    HANDLE handle = GetStdHandle(which);
    for (int i = 0; i < 300; ++i) {
        DWORD written = 0;
        if (!WriteFile(handle, block.data(), static_cast<DWORD>(block.size()), &written, nullptr) ||
            written != block.size()) {
            const DWORD error = GetLastError();
            return error ? error : 1;
        }
    }
    return 0;
}

int WriteAfter(const std::wstring& go) {
    for (int i = 0; i < 6000 && GetFileAttributesW(go.c_str()) == INVALID_FILE_ATTRIBUTES; ++i) {
        Sleep(10);
    }
    DWORD error = WriteMuch(STD_OUTPUT_HANDLE);
    if (!error) {
        error = WriteMuch(STD_ERROR_HANDLE);
    }
    const std::string text = error ? "failed " + std::to_string(error) + "\n" : "written\n";
    return WriteWhole(go + L".written", text);
}

int wmain() {
    const std::wstring starts = Variable(L"REDAZO_STAND_IN_STARTS");
    if (!starts.empty() && AppendStart(starts) != 0) {
        return 2;
    }
    const std::wstring writeAfter = Variable(L"REDAZO_STAND_IN_WRITE_AFTER");
    if (!writeAfter.empty()) {
        return WriteAfter(writeAfter);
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
