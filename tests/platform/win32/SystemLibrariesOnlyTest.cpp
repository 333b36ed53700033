#include "platform/win32/SystemLibrariesOnly.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// The library lies in the test program's own folder, where Windows looks first unless told
// otherwise.
TEST(SystemLibrariesOnly, ALibraryInTheProgramsFolderIsNoLongerLoaded) {
    const HMODULE before = LoadLibraryW(L"planted-library.dll");
    ASSERT_NE(before, nullptr) << "the planted library is not beside the test program";
    FreeLibrary(before);

    ASSERT_TRUE(platform::LoadLibrariesFromSystemOnly());

    EXPECT_EQ(LoadLibraryW(L"planted-library.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    // The system's own libraries still load.
    const HMODULE system = LoadLibraryW(L"version.dll");
    EXPECT_NE(system, nullptr);
    if (system != nullptr) {
        FreeLibrary(system);
    }
}

}  // namespace
