#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "TempDir.h"
#include "platform/FileExchange.h"
#include "platform/TestHook.h"

namespace fs = std::filesystem;

namespace {

// Every regular file in `folder` with its bytes.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().filename().string()] = ReadBytes(entry.path().string());
        }
    }
    return files;
}

int FailExchangeWith(int error) {
    static int chosen = 0;
    chosen = error;
    platform::SetTestHook([](const char* point, const std::string&) {
        return std::string(point) == "exchange.rename" ? chosen : 0;
    });
    return error;
}

}  // namespace

// In one step where the file system can, in safe steps where it cannot: each
// file ends with the other's bytes, and twice gives both back.
TEST(FileExchange, SwapsTwoFilesAndBackAgain) {
    for (int refusal : {0, EINVAL, ENOSYS, EXDEV}) {
        SCOPED_TRACE("exchange refused with " + std::to_string(refusal));
        TempDir dir;
        WriteBytes(dir / "fs9.cfg", "settings\r\n");
        WriteBytes(dir / "fs9.backup", std::string("backup\0bytes", 12));
        FailExchangeWith(refusal);

        const platform::Status first = platform::ExchangeFiles(dir / "fs9.cfg", dir / "fs9.backup");
        const auto swapped = FilesIn(dir.path());
        const platform::Status second =
            platform::ExchangeFiles(dir / "FS9.CFG", dir / "fs9.backup");  // names as Wine matches
        platform::SetTestHook(nullptr);

        ASSERT_TRUE(first.ok()) << first.message();
        ASSERT_TRUE(second.ok()) << second.message();
        EXPECT_EQ(swapped,
                  (std::map<std::string, std::string>{{"fs9.cfg", std::string("backup\0bytes", 12)},
                                                      {"fs9.backup", "settings\r\n"}}));
        EXPECT_EQ(FilesIn(dir.path()), (std::map<std::string, std::string>{
                                           {"fs9.cfg", "settings\r\n"},
                                           {"fs9.backup", std::string("backup\0bytes", 12)}}));
    }
}

TEST(FileExchange, SwapsTheFilesALinkNames) {
    TempDir dir;
    WriteBytes(dir / "real/fs9.cfg", "settings");
    WriteBytes(dir / "fs9.backup", "backup");
    fs::create_directory(dir / "FS9");
    fs::create_symlink(dir / "real/fs9.cfg", dir / "FS9/fs9.cfg");
    fs::rename(dir / "fs9.backup", dir / "FS9/fs9.backup");

    ASSERT_TRUE(platform::ExchangeFiles(dir / "FS9/fs9.cfg", dir / "FS9/fs9.backup").ok());
    EXPECT_TRUE(fs::is_symlink(dir / "FS9/fs9.cfg"));
    EXPECT_EQ(ReadBytes(dir / "real/fs9.cfg"), "backup");
    EXPECT_EQ(ReadBytes(dir / "FS9/fs9.backup"), "settings");
}

TEST(FileExchange, RefusesWhatItMustNotTouch) {
    struct Case {
        const char* what;
        std::function<void(TempDir&)> arrange;
        std::string message;  // after the folder and "/"
    };
    const Case cases[] = {
        {"no backup", [](TempDir& d) { fs::remove(d / "b"); }, "b: No such file or directory"},
        {"no settings", [](TempDir& d) { fs::remove(d / "a"); }, "a: No such file or directory"},
        {"read-only settings", [](TempDir& d) { chmod((d / "a").c_str(), 0444); }, "a: read-only"},
        {"read-only backup", [](TempDir& d) { chmod((d / "b").c_str(), 0400); }, "b: read-only"},
        {"a folder",
         [](TempDir& d) {
             fs::remove(d / "b");
             fs::create_directory(d / "b");
         },
         "b: Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WriteBytes(dir / "a", "A");
        WriteBytes(dir / "b", "B");
        c.arrange(dir);
        const auto before = FilesIn(dir.path());

        const platform::Status status = platform::ExchangeFiles(dir / "a", dir / "b");

        EXPECT_FALSE(status.ok());
        EXPECT_EQ(status.message(), (dir / "") + c.message);
        EXPECT_EQ(FilesIn(dir.path()), before);
    }
}

// The step-by-step exchange, stopped dead at each of its steps (as by a power
// cut): both files' bytes are still on disk under some name.
TEST(FileExchange, AStoppedStepByStepExchangeLosesNeitherFile) {
    for (const char* stopAt :
         {"exchange.copy-written", "replace.tempfile-created", "replace.before-rename",
          "replace.after-rename", "exchange.before-rename"}) {
        SCOPED_TRACE(stopAt);
        TempDir dir;
        WriteBytes(dir / "fs9.cfg", "settings");
        WriteBytes(dir / "fs9.backup", "backup");

        static const char* point = nullptr;
        point = stopAt;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::SetTestHook([](const char* at, const std::string&) {
                if (std::string(at) == "exchange.rename") {
                    return EINVAL;
                }
                if (std::string(at) == point) {
                    _exit(42);
                }
                return 0;
            });
            (void)platform::ExchangeFiles(dir / "fs9.cfg", dir / "fs9.backup");
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 42) << "the step was never reached";

        bool settingsKept = false, backupKept = false;
        for (const auto& [name, bytes] : FilesIn(dir.path())) {
            settingsKept = settingsKept || bytes == "settings";
            backupKept = backupKept || bytes == "backup";
        }
        EXPECT_TRUE(settingsKept);
        EXPECT_TRUE(backupKept);
        EXPECT_TRUE(fs::exists(dir / "fs9.cfg"));
    }
}
