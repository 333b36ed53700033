#include "platform/win32/SystemLibrariesOnly.h"

#include <windows.h>

namespace platform {

bool LoadLibrariesFromSystemOnly() {
    // Looked up rather than imported: a Windows 7 without the update lacks it, and an
    // import would keep the program from starting there.
    using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto setDefault =
        kernel ? reinterpret_cast<SetDefaultDllDirectoriesFunction>(
                     reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")))
               : nullptr;
    if (setDefault == nullptr || !setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        return false;
    }
    // The current folder is no place to look either.
    SetDllDirectoryW(L"");
    return true;
}

}  // namespace platform
