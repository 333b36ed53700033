/*
 * Gives the volume's index number for the file at `path`, or 0 when the file cannot be opened or
 * its information read. Backup semantics let folders open as well, and sharing everything lets the
 * open succeed while others hold the file.
 */
#include <windows.h>

#include "FileIdentity.h"
#include "platform/win32/Utf16.h"

uint64_t FileIdentity(const std::string& path) {
    const HANDLE handle = CreateFileW(platform::Utf8ToWide(path).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return 0;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(handle, &info);
    CloseHandle(handle);
    return known ? (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow : 0;
}
