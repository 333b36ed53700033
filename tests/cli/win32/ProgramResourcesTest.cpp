#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/Utf16.h"

// Both programs tell Windows who they are: the version resource with the project's
// version (what Explorer's Properties show), and an embedded manifest that asks for no
// administrator rights.

namespace {

struct Program {
    const char* path;
    const wchar_t* originalFilename;
};

std::wstring VersionText(const std::vector<char>& info, const wchar_t* name) {
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) ||
        !value) {
        return L"";
    }
    return std::wstring(value, length > 0 ? length - 1 : 0);
}

std::string Manifest(const std::wstring& path) {
    const HMODULE module = LoadLibraryExW(
        path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) {
        return "";
    }
    std::string text;
    if (const HRSRC found =
            FindResourceW(module, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST)) {
        if (const HGLOBAL loaded = LoadResource(module, found)) {
            text.assign(static_cast<const char*>(LockResource(loaded)),
                        SizeofResource(module, found));
        }
    }
    FreeLibrary(module);
    return text;
}

}  // namespace

TEST(ProgramResources, BothProgramsCarryTheProjectsVersionAndAManifest) {
    const std::wstring version = platform::Utf8ToWide(REDAZO_PROJECT_VERSION);
    const size_t dot = version.find(L'.');
    ASSERT_NE(dot, std::wstring::npos);
    const WORD major = static_cast<WORD>(std::stoi(version.substr(0, dot)));
    const WORD minor = static_cast<WORD>(std::stoi(version.substr(dot + 1)));

    for (const Program& program : {Program{REDAZO_CLI_PATH, L"redazo-cli.exe"},
                                   Program{REDAZO_WINDOW_PATH, L"redazo.exe"}}) {
        SCOPED_TRACE(program.path);
        const std::wstring path = platform::Utf8ToWide(program.path);
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        ASSERT_GT(size, 0u) << "no version resource";
        std::vector<char> info(size);
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));

        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
        ASSERT_NE(fixed, nullptr);
        EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
        EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), major);
        EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), minor);
        EXPECT_EQ(HIWORD(fixed->dwProductVersionMS), major);
        EXPECT_EQ(LOWORD(fixed->dwProductVersionMS), minor);
        EXPECT_TRUE(VersionText(info, L"FileVersion") == version);
        EXPECT_TRUE(VersionText(info, L"ProductVersion") == version);
        EXPECT_TRUE(VersionText(info, L"ProductName") == L"Redazo");
        EXPECT_TRUE(VersionText(info, L"OriginalFilename") == program.originalFilename);

        const std::string manifest = Manifest(path);
        EXPECT_NE(manifest.find("<assembly"), std::string::npos) << "no embedded manifest";
        EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos) << manifest;
        EXPECT_NE(manifest.find("supportedOS"), std::string::npos) << manifest;
    }
}
