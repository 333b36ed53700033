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

// Our environment without WINEPREFIX, PAGER and NO_COLOR, HOME in `home`, and
// `environment` on top, as an environment block.
std::wstring ChildEnvironment(const std::vector<std::string>& environment,
                              const std::string& home) {
    std::vector<std::wstring> env;
    for (std::wstring& entry : OurEnvironment()) {
        const std::wstring name = NameOf(entry);
        if (name != L"WINEPREFIX" && name != L"PAGER" && name != L"NO_COLOR" && name != L"HOME") {
            env.push_back(std::move(entry));
        }
    }
    env.push_back(L"HOME=" + platform::Utf8ToWide(home));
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
    return block;
}

std::wstring CommandLineOf(const std::string& program, const std::vector<std::string>& arguments) {
    std::wstring commandLine = QuotedArgument(platform::Utf8ToWide(program));
    for (const std::string& argument : arguments) {
        commandLine += L" " + QuotedArgument(platform::Utf8ToWide(argument));
    }
    return commandLine;
}

}  // namespace

CliResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment,
                     const std::string& workingFolder) {
    TempDir scratch;
    std::wstring block = ChildEnvironment(environment, scratch / "home");
    const std::wstring programPath = platform::Utf8ToWide(program);
    std::wstring commandLine = CommandLineOf(program, arguments);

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

struct RunningProgram::SystemPart {
    TempDir scratch;
    HANDLE process = nullptr;
    HANDLE input = nullptr;
    HANDLE out = nullptr;
    HANDLE err = nullptr;
    int status = -1;

    HANDLE Of(Stream stream) const { return stream == Stream::Out ? out : err; }
};

namespace {

// A pipe whose end `childEnd` (0 for reading, 1 for writing) the child inherits.
void MakePipe(HANDLE ends[2], int childEnd) {
    if (!CreatePipe(&ends[0], &ends[1], nullptr, 0) ||
        !SetHandleInformation(ends[childEnd], HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT)) {
        throw std::runtime_error("cannot make a pipe: Windows error " +
                                 std::to_string(GetLastError()));
    }
}

}  // namespace

RunningProgram::RunningProgram(const std::string& program,
                               const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment)
    : system_(std::make_unique<SystemPart>()) {
    std::wstring block = ChildEnvironment(environment, system_->scratch / "home");
    std::wstring commandLine = CommandLineOf(program, arguments);
    HANDLE in[2], out[2], err[2];
    MakePipe(in, 0);
    MakePipe(out, 1);
    MakePipe(err, 1);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in[0];
    startup.hStdOutput = out[1];
    startup.hStdError = err[1];
    PROCESS_INFORMATION process{};
    // Only the child's ends are inheritable, and only until they are closed here, so that
    // no later child gets them.
    const BOOL started =
        CreateProcessW(platform::Utf8ToWide(program).c_str(), commandLine.data(), nullptr, nullptr,
                       TRUE, CREATE_UNICODE_ENVIRONMENT, block.data(), nullptr, &startup, &process);
    const DWORD startError = GetLastError();
    CloseHandle(in[0]);
    CloseHandle(out[1]);
    CloseHandle(err[1]);
    system_->input = in[1];
    system_->out = out[0];
    system_->err = err[0];
    if (!started) {
        throw std::runtime_error("cannot run " + program + ": Windows error " +
                                 std::to_string(startError));
    }
    CloseHandle(process.hThread);
    system_->process = process.hProcess;
}

RunningProgram::~RunningProgram() {
    CloseInput();
    Wait();
    CloseHandle(system_->out);
    CloseHandle(system_->err);
    if (system_->process) {
        CloseHandle(system_->process);
    }
}

std::string RunningProgram::ReadLine(Stream stream) {
    std::string line;
    char c = 0;
    DWORD got = 0;
    while (ReadFile(system_->Of(stream), &c, 1, &got, nullptr) && got == 1 && c != '\n') {
        if (c != '\r') {
            line += c;
        }
    }
    return line;
}

std::string RunningProgram::ReadRest(Stream stream) {
    std::string rest;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(system_->Of(stream), buffer, sizeof buffer, &got, nullptr) && got > 0) {
        rest.append(buffer, got);
    }
    return rest;
}

void RunningProgram::Write(std::string_view bytes) {
    DWORD written = 0;
    WriteFile(system_->input, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

void RunningProgram::CloseInput() {
    if (system_->input) {
        CloseHandle(system_->input);
        system_->input = nullptr;
    }
}

int RunningProgram::Wait() {
    if (system_->process) {
        WaitForSingleObject(system_->process, INFINITE);
        DWORD exitCode = 0;
        system_->status =
            GetExitCodeProcess(system_->process, &exitCode) ? static_cast<int>(exitCode) : -1;
        CloseHandle(system_->process);
        system_->process = nullptr;
    }
    return system_->status;
}
