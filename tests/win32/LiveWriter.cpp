/*
 * Holds the temporary file open for reading and shares nothing, so that no other open of it
 * succeeds while the object lives. holds() treats any stored value but -1 as an open handle.
 */
#include <windows.h>

#include "LiveWriter.h"

#include "platform/win32/Utf16.h"

LiveWriter::LiveWriter(const std::string& temporary) {
    const HANDLE handle = CreateFileW(platform::Utf8ToWide(temporary).c_str(), GENERIC_READ, 0,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        handle_ = reinterpret_cast<long long>(handle);
    }
}

LiveWriter::~LiveWriter() {
    if (holds()) {
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
    }
}

bool LiveWriter::holds() const {
    return handle_ != -1;
}
