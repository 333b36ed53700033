#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

#include "platform/win32/Utf16.h"

// Maps HKEY_CURRENT_USER of this process to a scratch key of its own for the object's
// lifetime, so that registry tests never touch the user's key: "Software\Redazo
// tests\<process id>-<number>" of the real one, deleted with everything in it afterwards.
// The scratch key is non-volatile: below a volatile key no non-volatile key can be made,
// and the code under test creates its key so. An object made while another lives maps
// the key to its own and gives it back to the other when it goes.
class ScratchCurrentUser {
  public:
    static constexpr const wchar_t* kShellFolders =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

    ScratchCurrentUser() : previous_(current_) {
        static int made = 0;
        name_ = L"Software\\Redazo tests\\" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(++made);
        // Made below the real key, whatever the mapping of the moment.
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        const LSTATUS created =
            RegCreateKeyExW(HKEY_CURRENT_USER, name_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &key_, nullptr);
        if (created != ERROR_SUCCESS ||
            RegOverridePredefKey(HKEY_CURRENT_USER, key_) != ERROR_SUCCESS) {
            if (created == ERROR_SUCCESS) {
                RegCloseKey(key_);
                RegDeleteTreeW(HKEY_CURRENT_USER, name_.c_str());
            }
            if (previous_) {
                RegOverridePredefKey(HKEY_CURRENT_USER, previous_->key_);
            }
            throw std::runtime_error("cannot map HKEY_CURRENT_USER to a scratch key");
        }
        current_ = this;
    }
    ~ScratchCurrentUser() {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(key_);
        RegDeleteTreeW(HKEY_CURRENT_USER, name_.c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Redazo tests");  // when it is empty
        current_ = previous_;
        if (previous_) {
            RegOverridePredefKey(HKEY_CURRENT_USER, previous_->key_);
        }
    }
    ScratchCurrentUser(const ScratchCurrentUser&) = delete;
    ScratchCurrentUser& operator=(const ScratchCurrentUser&) = delete;

    // Sets the value "AppData" of the shell-folders key to `size` bytes of `data`, of
    // type `type`, making the key when it is missing.
    void SetAppDataBytes(DWORD type, const void* data, DWORD size) {
        HKEY folders = ShellFolders();
        const LSTATUS result =
            RegSetValueExW(folders, L"AppData", 0, type, static_cast<const BYTE*>(data), size);
        RegCloseKey(folders);
        if (result != ERROR_SUCCESS) {
            throw std::runtime_error("cannot set AppData in the scratch key");
        }
    }
    // A string value (REG_SZ, or REG_EXPAND_SZ) of the UTF-8 text, with its closing NUL.
    void SetAppDataText(const std::string& utf8, DWORD type = REG_SZ) {
        const std::wstring text = platform::Utf8ToWide(utf8);
        SetAppDataBytes(type, text.c_str(),
                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    void SetAppDataNumber(DWORD number) { SetAppDataBytes(REG_DWORD, &number, sizeof number); }
    // The value gone; the key stays.
    void RemoveAppData() {
        HKEY folders = ShellFolders();
        RegDeleteValueW(folders, L"AppData");
        RegCloseKey(folders);
    }
    bool ShellFoldersKeyExists() const {
        HKEY folders = nullptr;
        if (RegOpenKeyExW(key_, kShellFolders, 0, KEY_READ, &folders) != ERROR_SUCCESS) {
            return false;
        }
        RegCloseKey(folders);
        return true;
    }

  private:
    // The shell-folders key of the scratch key, made when it is missing.
    HKEY ShellFolders() {
        HKEY folders = nullptr;
        if (RegCreateKeyExW(key_, kShellFolders, 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &folders, nullptr) != ERROR_SUCCESS) {
            throw std::runtime_error("cannot make the shell-folders key in the scratch key");
        }
        return folders;
    }

    static inline ScratchCurrentUser* current_ = nullptr;
    ScratchCurrentUser* previous_;
    std::wstring name_;
    HKEY key_ = nullptr;
};
