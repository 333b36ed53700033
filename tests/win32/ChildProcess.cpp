/*
 * Runs a program as a child with extra environment variables, waits for its end within an optional
 * limit, and tells whether and how it ended. Each UTF-8 argument is quoted into one command line.
 * The variables, along with the name of the kill-request event, are set in this process only
 * around CreateProcessW so that the child inherits them, then given back their old values. The
 * wait goes through the KillRequest, which ends the child with 137 when it asks; KilledDead tests
 * for that status.
 */
#include <windows.h>

#include "ChildProcess.h"

#include <cstdio>
#include <optional>

#include "platform/win32/Utf16.h"
#include "win32/ChildWithin.h"
#include "win32/CommandLine.h"
#include "win32/KillRequest.h"

ChildEnd RunChildWithin(const std::string& program, const std::vector<std::string>& arguments,
                        const std::vector<std::pair<std::string, std::string>>& variables,
                        unsigned long milliseconds, bool* timedOut) {
    // Flushed first, so that what this process has buffered is out before the child starts.
    std::fflush(stdout);
    // crash-switch asks to be killed at its kill point.
    const KillRequest killRequest;
    // Without the event the child could not ask to be killed, so nothing is started and the end
    // counts as unknown.
    if (!killRequest) {
        return {false, -1};
    }
    std::vector<std::pair<std::string, std::string>> childVariables = variables;
    childVariables.emplace_back(kKillRequestVariable, killRequest.Name());
    const std::wstring programPath = platform::Utf8ToWide(program);
    std::wstring commandLine = QuotedArgument(programPath);
    for (const std::string& argument : arguments) {
        commandLine += L" " + QuotedArgument(platform::Utf8ToWide(argument));
    }
    // The child gets our environment as it is when it starts: ours with the
    // variables set, which are then given back their values.
    std::vector<std::pair<std::wstring, std::optional<std::wstring>>> saved;
    for (const auto& [name, value] : childVariables) {
        const std::wstring wideName = platform::Utf8ToWide(name);
        // A size of 0 means the variable is not set; `old` then stays empty, and the restore below
        // deletes it again.
        const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
        std::optional<std::wstring> old;
        if (size > 0) {
            old.emplace(size, L'\0');
            // The second call returns the length without the closing NUL, so the resize drops it:
            // for "ab", size is 3 and the string ends with 2 characters.
            old->resize(GetEnvironmentVariableW(wideName.c_str(), old->data(), size));
        }
        saved.emplace_back(wideName, old);
        SetEnvironmentVariableW(wideName.c_str(), platform::Utf8ToWide(value).c_str());
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // A null environment makes the child take this process's block as it is now, which is why the
    // variables are set just before.
    const BOOL started = CreateProcessW(programPath.c_str(), commandLine.data(), nullptr, nullptr,
                                        FALSE, 0, nullptr, nullptr, &startup, &process);
    // Runs whether or not the start succeeded; a null value deletes a variable that had none
    // before.
    for (const auto& [name, old] : saved) {
        SetEnvironmentVariableW(name.c_str(), old ? old->c_str() : nullptr);
    }
    if (!started) {
        return {false, -1};
    }
    CloseHandle(process.hThread);
    // False only when the time ran out with the child still running; with INFINITE, as RunChild
    // passes, it is never late.
    const bool late = !killRequest.WaitForEnd(process.hProcess, milliseconds, 137);
    if (late) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    if (timedOut) {
        *timedOut = late;
    }
    DWORD exitCode = 0;
    const bool known = GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    // When the exit code cannot be read, the end counts as unknown, with status -1.
    return {known, known ? static_cast<int>(exitCode) : -1};
}

ChildEnd RunChild(const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::pair<std::string, std::string>>& variables) {
    return RunChildWithin(program, arguments, variables, INFINITE, nullptr);
}

bool KilledDead(const ChildEnd& end) {
    // A child that exits by itself with 137 counts as killed too.
    return end.exited && end.status == 137;
}
