#include "cli/FileMode.h"

#include <gtest/gtest.h>

#include "ReadOnly.h"

void SetMode(const std::string& path, unsigned mode) {
    if ((mode & 0222) == 0) {
        MakeReadOnly(path);
    } else {
        MakeWritable(path);
    }
}

void ExpectMode(const std::string& path, unsigned mode) {
    EXPECT_EQ(IsReadOnly(path), (mode & 0222) == 0) << path;
}
