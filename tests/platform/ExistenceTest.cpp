#include "platform/Existence.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"

namespace fs = std::filesystem;

TEST(Exists, FilesAndFoldersCountInAnyCase) {
    TempDir dir;
    WriteBytes(dir / "FS9.EXE", "");
    fs::create_directory(dir / "1.cfg");
    WriteBytes(dir / "UIRES/dlgsplash.bmp", "");

    struct Case {
        std::string path;
        bool exists;
    };
    const Case cases[] = {
        {dir / "FS9.EXE", true},
        {dir / "fs9.exe", true},  // names match ignoring case, as on Windows
        {dir / "1.cfg", true},    // a folder of that name counts
        {dir / "Uires/DLGSPLASH.bmp", true},
        {dir / "3.cfg", false},
        {dir / "Uires/missing.bmp", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::Exists(c.path), c.exists) << c.path;
    }
}
