#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/FileIo.h"
#include "platform/FsPath.h"
#include "platform/TestHook.h"

// Everything in the folder, to see that no temporary file stays behind.
inline std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(platform::Utf8Path(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Every regular file in `folder` with its bytes.
inline std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[platform::Utf8Path(entry.path().filename())] =
                ReadBytes(platform::Utf8Path(entry.path()));
        }
    }
    return files;
}

// A test hook for the time the object lives.
struct HookGuard {
    explicit HookGuard(platform::TestHook hook) { platform::SetTestHook(hook); }
    ~HookGuard() { platform::SetTestHook(nullptr); }
};

// A write ReplaceFileSafely must refuse: the folder as `arrange` leaves it, and the
// errno expected.
struct ReplaceRefusal {
    const char* what;
    std::function<std::string(TempDir&)> arrange;  // returns the path to write
    int expectedErrno;
};

// Each refusal fails with its errno and a message naming the path, and leaves the
// folder as it was: no file changed ("keep" stays "keep"), none made.
inline void ExpectRefusalsLeaveEverythingAsItWas(const std::vector<ReplaceRefusal>& cases) {
    for (const ReplaceRefusal& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = c.arrange(dir);
        const auto before = Entries(dir.path());

        const platform::Status status = platform::ReplaceFileSafely(path, "new");

        EXPECT_FALSE(status.ok());
        EXPECT_EQ(status.error(), c.expectedErrno) << status.message();
        EXPECT_NE(status.message().find(path), std::string::npos) << status.message();
        EXPECT_EQ(Entries(dir.path()), before);
        if (std::filesystem::is_regular_file(platform::FsPath(path))) {
            EXPECT_EQ(ReadBytes(path), "keep");
        }
    }
}
