/*
 * Sets, clears and reads the read-only attribute of a file and keeps its other attributes. A path
 * whose attributes cannot be read is left as it is and counts as not read-only.
 */
#include <windows.h>

#include "ReadOnly.h"
#include "platform/win32/Utf16.h"

namespace {

void SetReadOnly(const std::string& path, bool readOnly) {
    const std::wstring wide = platform::Utf8ToWide(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // OR-ing or AND-NOT-ing changes only the read-only bit.
        SetFileAttributesW(wide.c_str(), readOnly ? attributes | FILE_ATTRIBUTE_READONLY
                                                  : attributes & ~FILE_ATTRIBUTE_READONLY);
    }
}

}  // namespace

void MakeReadOnly(const std::string& path) {
    SetReadOnly(path, true);
}

void MakeWritable(const std::string& path) {
    SetReadOnly(path, false);
}

bool IsReadOnly(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(platform::Utf8ToWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}
