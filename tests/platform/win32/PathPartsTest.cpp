#include "platform/PathParts.h"

#include "platform/PathPartsCases.h"

TEST(PathParts, BothSlashesSeparateAndRootsStayRoots) {
    ExpectPathParts({
        {"C:\\FS9\\fs9.cfg", "C:\\FS9", "fs9.cfg"},
        {"C:\\FS9/UIRES/dlgsplash.bmp", "C:\\FS9/UIRES", "dlgsplash.bmp"},
        {"C:\\fs9.cfg", "C:\\", "fs9.cfg"},
        {"C:fs9.cfg", "C:", "fs9.cfg"},
        {"\\fs9.cfg", "\\", "fs9.cfg"},
        {"\\\\?\\C:\\fs9.cfg", "\\\\?\\C:\\", "fs9.cfg"},
        {"\\\\server\\share\\fs9.cfg", "\\\\server\\share", "fs9.cfg"},
        {"fs9.cfg", ".", "fs9.cfg"},
        // Only a drive's colon ends a part: past it, a colon is the name's (a stream).
        {"C:\\FS9\\fs9.cfg:x", "C:\\FS9", "fs9.cfg:x"},
    });
}

TEST(PathParts, WindowsPathsAreOpenedAsTheyStand) {
    EXPECT_EQ(platform::FromWindowsPath("", "C:\\users\\FS9"), "C:\\users\\FS9");
}
