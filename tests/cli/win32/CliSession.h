#pragma once

#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "switcher/SampleTree.h"
#include "win32/ScratchRegistry.h"

// redazo-cli on a sample installation on Windows: --program-dir names the
// program's folder, and the registry names the settings folder. The sample
// installation's registry is a scratch key that stands in for the user's key
// in the test process only, while a redazo-cli started from it reads the
// user's real key. So Prepare() copies the scratch value "AppData" into the
// real key before each run, and the real value comes back when the object
// goes. The tests that start programs run one at a time (they hold the lock
// fs9_process), so no two installations meet in the real key.
class CliSession {
  public:
    // Made before the installation's scratch key stands in for the user's.
    CliSession() {
        // The user's own key, whatever stands in for HKEY_CURRENT_USER here.
        HKEY user = nullptr;
        if (RegOpenCurrentUser(KEY_ALL_ACCESS, &user) != ERROR_SUCCESS ||
            RegCreateKeyExW(user, ScratchCurrentUser::kShellFolders, 0, nullptr,
                            REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &real_,
                            nullptr) != ERROR_SUCCESS) {
            throw std::runtime_error("cannot open the user's shell-folders key");
        }
        RegCloseKey(user);
        saved_ = Read(real_);
    }
    ~CliSession() {
        Write(real_, saved_);
        RegCloseKey(real_);
    }
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    // The arguments that name the installation: the program's folder.
    std::vector<std::string> Arguments(const SampleTree& tree) const {
        return {"--program-dir", tree.ProgramDir()};
    }

    // The value "AppData" of HKEY_CURRENT_USER as this process sees it, into the real key.
    void Prepare() {
        HKEY seen = nullptr;
        std::optional<Value> value;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, ScratchCurrentUser::kShellFolders, 0, KEY_READ,
                          &seen) == ERROR_SUCCESS) {
            value = Read(seen);
            RegCloseKey(seen);
        }
        Write(real_, value);
    }

  private:
    struct Value {
        DWORD type = REG_NONE;
        std::string bytes;
    };

    static std::optional<Value> Read(HKEY key) {
        Value value;
        DWORD size = 0;
        if (RegQueryValueExW(key, L"AppData", nullptr, &value.type, nullptr, &size) !=
            ERROR_SUCCESS) {
            return std::nullopt;
        }
        value.bytes.resize(size);
        if (RegQueryValueExW(key, L"AppData", nullptr, &value.type,
                             reinterpret_cast<BYTE*>(value.bytes.data()), &size) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        value.bytes.resize(size);
        return value;
    }

    static void Write(HKEY key, const std::optional<Value>& value) {
        if (!value) {
            RegDeleteValueW(key, L"AppData");
            return;
        }
        if (RegSetValueExW(key, L"AppData", 0, value->type,
                           reinterpret_cast<const BYTE*>(value->bytes.data()),
                           static_cast<DWORD>(value->bytes.size())) != ERROR_SUCCESS) {
            throw std::runtime_error("cannot set AppData in the user's key");
        }
    }

    HKEY real_ = nullptr;
    std::optional<Value> saved_;
};
