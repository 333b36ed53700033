// The exchange where only a POSIX system can test it: through symbolic links, and
// stopped dead in a forked child.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/FileExchange.h"
#include "platform/FileTestSupport.h"
#include "platform/TestHook.h"

namespace fs = std::filesystem;

// The exchange must follow the link at FS9/fs9.cfg. Afterwards that name is still a link, and its
// target real/fs9.cfg has traded bytes with the backup.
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

// The step-by-step exchange, stopped dead at each of its steps (as by a power
// cut): both files' bytes are still on disk under some name.
TEST(FileExchange, AStoppedStepByStepExchangeLosesNeitherFile) {
    // Each name is a point where the test hook is called. The child stops there with exit code 42,
    // which leaves the files exactly as that step found them.
    for (const char* stopAt :
         {"exchange.copy-written", "replace.tempfile-created", "replace.before-rename",
          "replace.after-rename", "exchange.before-rename"}) {
        SCOPED_TRACE(stopAt);
        TempDir dir;
        WriteBytes(dir / "fs9.cfg", "settings");
        WriteBytes(dir / "fs9.backup", "backup");

        // The hook lambda captures nothing, so it reads the stop point through this static. It is
        // set before fork, so the child's copy holds the current value.
        static const char* point = nullptr;
        point = stopAt;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::SetTestHook([](const char* at, const std::string&) {
                // Reporting EINVAL at "exchange.rename" turns down the single-call exchange, so
                // the step-by-step path runs. Every other point returns 0 and the exchange goes
                // on.
                if (std::string(at) == "exchange.rename") {
                    return EINVAL;
                }
                if (std::string(at) == point) {
                    // _exit runs no atexit handlers and flushes nothing, so the child ends
                    // abruptly with none of the test framework's cleanup.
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
        // Bytes count as kept under any name, since a stopped exchange may leave them in a
        // temporary file.
        for (const auto& [name, bytes] : FilesIn(dir.path())) {
            settingsKept = settingsKept || bytes == "settings";
            backupKept = backupKept || bytes == "backup";
        }
        EXPECT_TRUE(settingsKept);
        EXPECT_TRUE(backupKept);
        EXPECT_TRUE(fs::exists(dir / "fs9.cfg"));
    }
}
