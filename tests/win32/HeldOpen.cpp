/*
 * Opens the file for reading with only the sharing asked, and keeps the handle until destruction.
 * A failed open is stored as null, which held() reports.
 */
#include <windows.h>

#include "win32/HeldOpen.h"

#include "platform/win32/Utf16.h"

HeldOpen::HeldOpen(const std::string& path, unsigned long share) {
    const HANDLE handle = CreateFileW(platform::Utf8ToWide(path).c_str(), GENERIC_READ, share,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    handle_ = handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

HeldOpen::~HeldOpen() {
    if (handle_) {
        CloseHandle(handle_);
    }
}
