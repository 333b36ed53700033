#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/Utf16.h"
#include "switcher/SampleTree.h"
#include "win32/ScratchRegistry.h"

// The registry a child switch on a sample installation reads. The
// installation's registry is a scratch key that stands in for the user's key
// in this process only; so the child gets a key of its own below the user's,
// holding the value "AppData" as this process sees it, and takes it for the
// user's (crash-switch, REDAZO_SWITCH_HKCU). The key goes with the object,
// also after a child that was killed.
class ChildRegistry {
  public:
    explicit ChildRegistry(const SampleTree&) {
        static int made = 0;
        name_ = L"Software\\Redazo tests\\child-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(++made);
        HKEY seen = nullptr;
        DWORD type = REG_NONE;
        DWORD size = 0;
        std::string bytes;
        const bool found =
            RegOpenKeyExW(HKEY_CURRENT_USER, ScratchCurrentUser::kShellFolders, 0, KEY_READ,
                          &seen) == ERROR_SUCCESS &&
            RegQueryValueExW(seen, L"AppData", nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
        if (found) {
            bytes.resize(size);
            RegQueryValueExW(seen, L"AppData", nullptr, &type,
                             reinterpret_cast<BYTE*>(bytes.data()), &size);
        }
        if (seen) {
            RegCloseKey(seen);
        }
        HKEY folders = nullptr;
        if (RegOpenCurrentUser(KEY_ALL_ACCESS, &user_) != ERROR_SUCCESS ||
            RegCreateKeyExW(user_, (name_ + L"\\" + ScratchCurrentUser::kShellFolders).c_str(), 0,
                            nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &folders,
                            nullptr) != ERROR_SUCCESS) {
            throw std::runtime_error("cannot make a registry key for the child");
        }
        if (found) {
            RegSetValueExW(folders, L"AppData", 0, type,
                           reinterpret_cast<const BYTE*>(bytes.data()), size);
        }
        RegCloseKey(folders);
    }
    ~ChildRegistry() {
        RegDeleteTreeW(user_, name_.c_str());
        RegDeleteKeyW(user_, L"Software\\Redazo tests");  // when it is empty
        RegCloseKey(user_);
    }
    ChildRegistry(const ChildRegistry&) = delete;
    ChildRegistry& operator=(const ChildRegistry&) = delete;

    // The child's environment variables that name it.
    std::vector<std::pair<std::string, std::string>> Variables() const {
        return {{"REDAZO_SWITCH_HKCU", platform::WideToUtf8(name_)}};
    }

  private:
    std::wstring name_;
    HKEY user_ = nullptr;
};
