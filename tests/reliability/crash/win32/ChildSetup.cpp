/*
 * Windows side of the child's setup: the kill is asked of the parent, a test key replaces
 * HKEY_CURRENT_USER, and variables are read as UTF-16 and returned as UTF-8.
 */
#include <windows.h>

#include "reliability/crash/ChildSetup.h"

#include <cstdlib>

#include "platform/win32/Utf16.h"
#include "win32/KillRequest.h"

void KillThisProcess() {
    AskToBeKilled(137);
}

bool UseRegistryOfTheTest() {
    const std::string name = Variable("REDAZO_SWITCH_HKCU");
    // With no key named, the process keeps the user's own registry.
    if (name.empty()) {
        return true;
    }
    HKEY user = nullptr;
    HKEY key = nullptr;
    const bool opened = RegOpenCurrentUser(KEY_ALL_ACCESS, &user) == ERROR_SUCCESS &&
                        RegOpenKeyExW(user, platform::Utf8ToWide(name).c_str(), 0, KEY_ALL_ACCESS,
                                      &key) == ERROR_SUCCESS;
    if (user) {
        RegCloseKey(user);
    }
    // The key stays open, and in place of the user's, until the process ends.
    return opened && RegOverridePredefKey(HKEY_CURRENT_USER, key) == ERROR_SUCCESS;
}

std::string Variable(const char* name) {
    const std::wstring wide = platform::Utf8ToWide(name);
    const DWORD size = GetEnvironmentVariableW(wide.c_str(), nullptr, 0);
    // Zero means the variable is not set; an empty value still reports one for its terminating
    // NUL.
    if (size == 0) {
        return {};
    }
    std::wstring value(size, L'\0');
    // The first call's size counts the NUL, this call's result does not, so the resize drops it.
    value.resize(GetEnvironmentVariableW(wide.c_str(), value.data(), size));
    return platform::WideToUtf8(value);
}
