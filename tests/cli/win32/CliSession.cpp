#include "cli/CliSession.h"

#include <windows.h>

#include <optional>
#include <stdexcept>

#include "win32/ScratchRegistry.h"

namespace {

// A registry value "AppData" as its type and bytes.
struct Value {
    DWORD type = REG_NONE;
    std::string bytes;
};

std::optional<Value> Read(HKEY key) {
    Value value;
    DWORD size = 0;
    if (RegQueryValueExW(key, L"AppData", nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS) {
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

void Write(HKEY key, const std::optional<Value>& value) {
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

}  // namespace

// The user's real shell-folders key, and its value "AppData" as it was.
struct CliSession::SystemPart {
    HKEY real = nullptr;
    std::optional<Value> saved;
};

CliSession::CliSession() : system_(std::make_unique<SystemPart>()) {
    // The user's own key, whatever stands in for HKEY_CURRENT_USER here.
    HKEY user = nullptr;
    if (RegOpenCurrentUser(KEY_ALL_ACCESS, &user) != ERROR_SUCCESS ||
        RegCreateKeyExW(user, ScratchCurrentUser::kShellFolders, 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &system_->real,
                        nullptr) != ERROR_SUCCESS) {
        throw std::runtime_error("cannot open the user's shell-folders key");
    }
    RegCloseKey(user);
    system_->saved = Read(system_->real);
}

CliSession::~CliSession() {
    Write(system_->real, system_->saved);
    RegCloseKey(system_->real);
}

// The program's folder; the registry names the rest.
std::vector<std::string> CliSession::Arguments(const SampleTree& tree) const {
    return {"--program-dir", tree.ProgramDir()};
}

// The value "AppData" of HKEY_CURRENT_USER as this process sees it, into the real key.
void CliSession::Prepare() {
    HKEY seen = nullptr;
    std::optional<Value> value;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, ScratchCurrentUser::kShellFolders, 0, KEY_READ, &seen) ==
        ERROR_SUCCESS) {
        value = Read(seen);
        RegCloseKey(seen);
    }
    Write(system_->real, value);
}

std::string CliSession::StartLines(const SampleTree& tree) {
    return "start: " + tree.Simulator() + "\nstart-from: shell\n";
}
