#include <windows.h>

#include <cstring>
#include <vector>

#include "platform/AppData.h"
#include "platform/TestHook.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Error.h"

namespace platform {

namespace {

using Kind = RegistryValue::Kind;

constexpr const wchar_t* kShellFoldersKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

RegistryValue Error(std::string reason) {
    RegistryValue value;
    value.kind = Kind::Error;
    value.reason = std::move(reason);
    return value;
}

std::string TypeName(DWORD type) {
    switch (type) {
        case REG_BINARY:
            return "binary data";
        case REG_DWORD:
            return "a number (dword)";
        case REG_MULTI_SZ:
            return "a list of strings";
        case REG_QWORD:
            return "a number (qword)";
        default:
            return "of type " + std::to_string(type);
    }
}

// The text of a string value's data: UTF-16 up to its first NUL, or its end when it has
// none (an odd last byte is no character).
std::string TextOfData(const std::vector<BYTE>& data, DWORD size) {
    std::wstring text(size / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
    const size_t end = text.find(L'\0');
    if (end != std::wstring::npos) {
        text.resize(end);
    }
    return WideToUtf8(text);
}

class OpenKey {
  public:
    OpenKey() {
        // Opened for full access and created when it is missing. A key that cannot be
        // opened reads as one without the value.
        if (RegCreateKeyExW(HKEY_CURRENT_USER, kShellFoldersKey, 0, nullptr,
                            REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key_,
                            nullptr) != ERROR_SUCCESS) {
            key_ = nullptr;
        }
    }
    ~OpenKey() {
        if (key_) {
            RegCloseKey(key_);
        }
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    HKEY get() const { return key_; }

  private:
    HKEY key_ = nullptr;
};

}  // namespace

RegistryValue ReadAppData(const std::string& /*prefix*/) {
    const OpenKey key;
    if (!key.get()) {
        return {};
    }
    // First the type and size; no such value, or one of size 0, is no error.
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueExW(key.get(), L"AppData", nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        size == 0) {
        return {};
    }
    // Then the data. A value that grew meanwhile no longer fits: an error like any other
    // failed read.
    if (const int refused = CallTestHook("registry.query", AppDataSource({}))) {
        return Error(std::string("cannot be read: ") + std::strerror(refused));
    }
    std::vector<BYTE> data(size);
    const LSTATUS read =
        RegQueryValueExW(key.get(), L"AppData", nullptr, &type, data.data(), &size);
    if (read != ERROR_SUCCESS) {
        return Error("cannot be read: " + Win32Reason(static_cast<unsigned long>(read)));
    }
    if (type != REG_SZ && type != REG_EXPAND_SZ) {
        return Error("is " + TypeName(type) + ", not text");
    }
    // An expandable string is taken as stored: its variables stay unexpanded.
    RegistryValue value;
    value.kind = Kind::Text;
    value.text = TextOfData(data, size);
    return value;
}

std::string AppDataSource(const std::string& /*prefix*/) {
    return "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell "
           "Folders";
}

}  // namespace platform
