#include <windows.h>
// windows.h first: the shell's header builds on it.
#include <shellapi.h>

#include <cerrno>
#include <cstdint>

#include "platform/SimulatorStart.h"
#include "platform/TestHook.h"
#include "platform/win32/Utf16.h"

namespace platform {

namespace {

struct Refusal {
    int error;  // errno, 0 when none fits
    const char* reason;
};

// What a result of 32 or less from ShellExecuteW means.
Refusal RefusalOfShell(intptr_t code) {
    switch (code) {
        case 0:
        case SE_ERR_OOM:
            return {ENOMEM, "out of memory"};
        case SE_ERR_FNF:
            return {ENOENT, "file not found"};
        case SE_ERR_PNF:
            return {ENOENT, "folder not found"};
        case SE_ERR_ACCESSDENIED:
            return {EACCES, "access denied"};
        case ERROR_BAD_FORMAT:
            return {ENOEXEC, "not a Windows program"};
        case SE_ERR_SHARE:
            return {EBUSY, "sharing violation"};
        case SE_ERR_NOASSOC:
        case SE_ERR_ASSOCINCOMPLETE:
            return {0, "no program is associated with the file"};
        case SE_ERR_DDEFAIL:
        case SE_ERR_DDETIMEOUT:
        case SE_ERR_DDEBUSY:
            return {0, "the shell's request to the program failed"};
        case SE_ERR_DLLNOTFOUND:
            return {ENOENT, "a library the program needs was not found"};
        default:
            return {0, "refused"};
    }
}

using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

// The shell is loaded when the simulator is started, not with the program: it brings
// many libraries of its own, and most runs of Redazo never start the simulator.
ShellExecuteFunction ShellExecuteOfSystem() {
    HMODULE shell = LoadLibraryW(L"shell32.dll");
    if (!shell) {
        return nullptr;
    }
    return reinterpret_cast<ShellExecuteFunction>(
        reinterpret_cast<void*>(GetProcAddress(shell, "ShellExecuteW")));
}

}  // namespace

SimulatorStart PlanSimulatorStart(const std::string& /*prefix*/, const std::string& program) {
    SimulatorStart start;
    start.program = program;
    start.command = {program};
    start.from = "shell";
    return start;
}

StartOutcome StartSimulator(const SimulatorStart& start, const std::function<void()>& onRunning) {
    if (!start.problem) {
        return StartOutcome{start.problem};
    }
    // As a user's double click does: the default verb, no parameters, this program's
    // current folder, a normal window. There is no owner window.
    const std::string& program = start.command.front();
    const std::wstring file = Utf8ToWide(program);
    const ShellExecuteFunction shellExecute = ShellExecuteOfSystem();
    if (!shellExecute) {
        return StartOutcome{Status::Error(ENOENT, "shell32.dll cannot be loaded")};
    }
    const HINSTANCE result =
        shellExecute(nullptr, nullptr, file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    const intptr_t code = reinterpret_cast<intptr_t>(result);
    if (code > 32) {
        (void)CallTestHook("simulator.started", start.program);
        if (onRunning) {
            onRunning();
        }
        return StartOutcome{};
    }
    const Refusal refusal = RefusalOfShell(code);
    return StartOutcome{Status::Error(
        refusal.error,
        "ShellExecuteW: " + std::string(refusal.reason) + " (code " + std::to_string(code) + ")")};
}

}  // namespace platform
