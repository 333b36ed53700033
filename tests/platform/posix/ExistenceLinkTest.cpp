/*
 * Checks two path helpers in a fresh temporary folder. platform::Exists counts a symbolic link
 * only when what it names exists. platform::ResolvePath matches each part of a path to an existing
 * entry: the exact name first, then one that differs only in case, and any part that matches
 * nothing is kept as written.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "platform/Existence.h"
#include "platform/PathResolver.h"

namespace fs = std::filesystem;

TEST(Exists, ALinkCountsWhenWhatItNamesExists) {
    TempDir dir;
    WriteBytes(dir / "FS9.EXE", "");
    fs::create_symlink("nowhere", dir / "2.cfg");
    fs::create_symlink("FS9.EXE", dir / "link.exe");

    EXPECT_FALSE(platform::Exists(dir / "2.cfg"));  // dangling link
    EXPECT_TRUE(platform::Exists(dir / "link.exe"));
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
    // Twin and twin both exist, so the exact spelling has to win. In "Uires/New/x.bmp" only Uires
    // matches an entry, so New and x.bmp keep their spelling.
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
