#include "platform/Existence.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "platform/PathResolver.h"

namespace fs = std::filesystem;

TEST(Exists, FilesAndFoldersCountDanglingLinksDoNot) {
    TempDir dir;
    WriteBytes(dir / "FS9.EXE", "");
    fs::create_directory(dir / "1.cfg");
    WriteBytes(dir / "UIRES/dlgsplash.bmp", "");
    fs::create_symlink("nowhere", dir / "2.cfg");
    fs::create_symlink("FS9.EXE", dir / "link.exe");

    struct Case {
        std::string path;
        bool exists;
    };
    const Case cases[] = {
        {dir / "FS9.EXE", true},
        {dir / "fs9.exe", true},  // names match ignoring case, as on Windows
        {dir / "1.cfg", true},    // a folder of that name counts
        {dir / "2.cfg", false},   // dangling link
        {dir / "link.exe", true},
        {dir / "Uires/DLGSPLASH.bmp", true},
        {dir / "3.cfg", false},
        {dir / "Uires/missing.bmp", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::Exists(c.path), c.exists) << c.path;
    }
}

TEST(ResolvePath, TakesExactNamesFirstThenAnyCaseThenKeepsTheRest) {
    TempDir dir;
    WriteBytes(dir / "UIRES/DlgSplash.bmp", "");
    WriteBytes(dir / "Twin/a", "");
    WriteBytes(dir / "twin/b", "");

    struct Case {
        std::string given;
        std::string resolved;
    };
    const Case cases[] = {
        {dir / "UIRES/DlgSplash.bmp", dir / "UIRES/DlgSplash.bmp"},
        {dir / "uires/dlgsplash.BMP", dir / "UIRES/DlgSplash.bmp"},
        {dir / "twin/b", dir / "twin/b"},  // the exact twin wins
        {dir / "Uires/New/x.bmp", dir / "UIRES/New/x.bmp"},
        {dir / "Missing/Dir/f", dir / "Missing/Dir/f"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::ResolvePath(c.given), c.resolved) << c.given;
    }
}
