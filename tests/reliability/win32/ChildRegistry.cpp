/*
 * Makes a registry key of the child's own below the current user's key, named after this process
 * and a per-process counter. It copies the "AppData" shell-folders value, as this process reads
 * it, into that key's own shell-folders subkey. The destructor deletes the key, and Variables
 * passes its name to the child.
 */
#include "reliability/ChildRegistry.h"

#include <windows.h>

#include <stdexcept>

#include "platform/win32/Utf16.h"
#include "win32/ScratchRegistry.h"

// The child's key, below the user's own.
struct ChildRegistry::SystemPart {
    std::wstring name;
    HKEY user = nullptr;
};

ChildRegistry::ChildRegistry(const SampleTree&) : system_(std::make_unique<SystemPart>()) {
    // The counter keeps the keys of several objects in one process apart: process 40 makes
    // child-40-1, then child-40-2.
    static int made = 0;
    system_->name = L"Software\\Redazo tests\\child-" + std::to_wstring(GetCurrentProcessId()) +
                    L"-" + std::to_wstring(++made);
    HKEY seen = nullptr;
    DWORD type = REG_NONE;
    DWORD size = 0;
    std::string bytes;
    // The first query fetches only the value's size; the second reads the value into a buffer of
    // that size. When either step fails, the key is made without "AppData".
    const bool found =
        RegOpenKeyExW(HKEY_CURRENT_USER, ScratchCurrentUser::kShellFolders, 0, KEY_READ, &seen) ==
            ERROR_SUCCESS &&
        RegQueryValueExW(seen, L"AppData", nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
    if (found) {
        bytes.resize(size);
        RegQueryValueExW(seen, L"AppData", nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()),
                         &size);
    }
    if (seen) {
        RegCloseKey(seen);
    }
    HKEY folders = nullptr;
    // The opened user key stays in SystemPart, because the destructor deletes below it and then
    // closes it.
    if (RegOpenCurrentUser(KEY_ALL_ACCESS, &system_->user) != ERROR_SUCCESS ||
        RegCreateKeyExW(system_->user,
                        (system_->name + L"\\" + ScratchCurrentUser::kShellFolders).c_str(), 0,
                        nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &folders,
                        nullptr) != ERROR_SUCCESS) {
        throw std::runtime_error("cannot make a registry key for the child");
    }
    if (found) {
        RegSetValueExW(folders, L"AppData", 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                       size);
    }
    RegCloseKey(folders);
}

ChildRegistry::~ChildRegistry() {
    RegDeleteTreeW(system_->user, system_->name.c_str());
    RegDeleteKeyW(system_->user, L"Software\\Redazo tests");  // when it is empty
    RegCloseKey(system_->user);
}

std::vector<std::pair<std::string, std::string>> ChildRegistry::Variables() const {
    return {{"REDAZO_SWITCH_HKCU", platform::WideToUtf8(system_->name)}};
}
