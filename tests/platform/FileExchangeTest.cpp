#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "ReadOnly.h"
#include "TempDir.h"
#include "platform/FileExchange.h"
#include "platform/FileTestSupport.h"
#include "platform/TestHook.h"

namespace fs = std::filesystem;

namespace {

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

TEST(FileExchange, RefusesWhatItMustNotTouch) {
    struct Case {
        const char* what;
        std::function<void(TempDir&)> arrange;
        std::string message;  // after the folder and "/"
    };
    const Case cases[] = {
        {"no backup", [](TempDir& d) { fs::remove(d / "b"); }, "b: No such file or directory"},
        {"no settings", [](TempDir& d) { fs::remove(d / "a"); }, "a: No such file or directory"},
        {"read-only settings", [](TempDir& d) { MakeReadOnly(d / "a"); }, "a: read-only"},
        {"read-only backup", [](TempDir& d) { MakeReadOnly(d / "b"); }, "b: read-only"},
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
