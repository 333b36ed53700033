#include <windows.h>

#include "cli/CliProcess.h"

#include <cwctype>
#include <stdexcept>

#include "TempDir.h"
#include "platform/win32/Utf16.h"
#include "win32/CommandLine.h"

namespace {

// The name of an environment entry "NAME=value", in capitals (Windows matches
// names in any case). An entry such as "=C:=C:\x" keeps its first "=".
std::wstring NameOf(const std::wstring& entry) {
    std::wstring name = entry.substr(0, entry.find(L'=', 1));
    for (wchar_t& c : name) {
        c = static_cast<wchar_t>(std::towupper(c));
    }
    return name;
}

std::vector<std::wstring> OurEnvironment() {
    std::vector<std::wstring> entries;
    wchar_t* block = GetEnvironmentStringsW();
    for (const wchar_t* entry = block; entry && *entry; entry += wcslen(entry) + 1) {
        entries.emplace_back(entry);
    }
    FreeEnvironmentStringsW(block);
    return entries;
}

HANDLE Inheritable(const std::string& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE handle =
        CreateFileW(platform::Utf8ToWide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherit, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("cannot open " + path + " for a child");
    }
    return handle;
}

}  // namespace

CliResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment,
                     const std::string& workingFolder) {
    TempDir scratch;
    std::vector<std::wstring> env;
    for (std::wstring& entry : OurEnvironment()) {
        const std::wstring name = NameOf(entry);
        if (name != L"WINEPREFIX" && name != L"PAGER" && name != L"NO_COLOR" && name != L"HOME") {
            env.push_back(std::move(entry));
        }
    }
    env.push_back(L"HOME=" + platform::Utf8ToWide(scratch / "home"));
    for (const std::string& entry : environment) {
        const std::wstring wide = platform::Utf8ToWide(entry);
        const std::wstring name = NameOf(wide);
        std::erase_if(env, [&](const std::wstring& e) { return NameOf(e) == name; });
        env.push_back(wide);
    }
    std::wstring block;
    for (const std::wstring& entry : env) {
        block += entry;
        block.push_back(L'\0');
    }
    block.push_back(L'\0');

    const std::wstring programPath = platform::Utf8ToWide(program);
    std::wstring commandLine = QuotedArgument(programPath);
    for (const std::string& argument : arguments) {
        commandLine += L" " + QuotedArgument(platform::Utf8ToWide(argument));
    }

    const std::string outPath = scratch / "out";
    const std::string errPath = scratch / "err";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = Inheritable("NUL", GENERIC_READ, OPEN_EXISTING);
    startup.hStdOutput = Inheritable(outPath, GENERIC_WRITE, CREATE_ALWAYS);
    startup.hStdError = Inheritable(errPath, GENERIC_WRITE, CREATE_ALWAYS);
    const std::wstring folder = platform::Utf8ToWide(workingFolder);
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(
        programPath.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
        block.data(), workingFolder.empty() ? nullptr : folder.c_str(), &startup, &process);
    const DWORD startError = GetLastError();
    CloseHandle(startup.hStdInput);
    CloseHandle(startup.hStdOutput);
    CloseHandle(startup.hStdError);
    if (!started) {
        throw std::runtime_error("cannot run " + program + ": Windows error " +
                                 std::to_string(startError));
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    CliResult result;
    if (GetExitCodeProcess(process.hProcess, &exitCode)) {
        result.status = static_cast<int>(exitCode);
    }
    CloseHandle(process.hProcess);
    result.out = ReadBytes(outPath);
    result.err = ReadBytes(errPath);
    return result;
}
