#include "cli/FileMode.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

void SetMode(const std::string& path, unsigned mode) {
    ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

void ExpectMode(const std::string& path, unsigned mode) {
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0) << path;
    EXPECT_EQ(st.st_mode & 07777, mode) << path;
}
