#include "platform/PathParts.h"

#include "platform/PathPartsCases.h"

TEST(PathParts, OnlySlashesSeparateAndTheRootStaysRoot) {
    ExpectPathParts({
        {"/home/pilot/FS9/fs9.cfg", "/home/pilot/FS9", "fs9.cfg"},
        {"/fs9.cfg", "/", "fs9.cfg"},
        {"FS9/fs9.cfg", "FS9", "fs9.cfg"},
        {"fs9.cfg", ".", "fs9.cfg"},
        // A backslash or a colon is part of a Linux name.
        {"/mnt/c:/FS9\\fs9.cfg", "/mnt/c:", "FS9\\fs9.cfg"},
        {"C:fs9.cfg", ".", "C:fs9.cfg"},
    });
}
