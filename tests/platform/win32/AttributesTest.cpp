// Windows keeps no permission bits: a file's attributes (read-only, hidden, system)
// take their place, and a replacement must keep them as Linux keeps the bits.
#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "ReadOnly.h"
#include "TempDir.h"
#include "platform/FileIo.h"
#include "platform/FileTestSupport.h"
#include "platform/SystemError.h"
#include "platform/win32/Utf16.h"

namespace {

constexpr DWORD kShown = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// The attributes of `path` that a pilot sees and sets.
DWORD AttributesOf(const std::string& path) {
    return GetFileAttributesW(platform::Utf8ToWide(path).c_str()) & kShown;
}

void SetAttributes(const std::string& path, DWORD attributes) {
    SetFileAttributesW(platform::Utf8ToWide(path).c_str(),
                       attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL);
}

}  // namespace

TEST(ReplaceFileSafely, KeepsTheTargetsAttributes) {
    TempDir dir;
    const std::string file = dir / "fs9.cfg";
    WriteBytes(file, "old contents that are longer than the new ones\r\n");
    SetAttributes(file, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);

    ASSERT_TRUE(platform::ReplaceFileSafely(file, "new\r\n"));

    EXPECT_EQ(ReadBytes(file), "new\r\n");
    EXPECT_EQ(AttributesOf(file), DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM});
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"fs9.cfg"});
}

// Of a mode, only "nobody may write" means something on Windows.
TEST(ReplaceFileSafely, ANewFileIsReadOnlyOnlyForAModeWithoutWriteBits) {
    TempDir dir;
    ASSERT_TRUE(platform::ReplaceFileSafely(dir / "a", "x"));
    ASSERT_TRUE(platform::ReplaceFileSafely(dir / "b", "y", 0600));
    ASSERT_TRUE(platform::ReplaceFileSafely(dir / "c", "z", 0444));
    EXPECT_EQ(AttributesOf(dir / "a"), 0u);
    EXPECT_EQ(AttributesOf(dir / "b"), 0u);
    EXPECT_EQ(AttributesOf(dir / "c"), DWORD{FILE_ATTRIBUTE_READONLY});
    EXPECT_EQ(ReadBytes(dir / "c"), "z");
}

TEST(CopyFileSafely, ANewTargetTakesTheSourcesAttributesAnExistingOneKeepsItsOwn) {
    TempDir dir;
    WriteBytes(dir / "fs9.cfg", "settings");
    SetAttributes(dir / "fs9.cfg", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    WriteBytes(dir / "fs9.backup", "an older backup");
    SetAttributes(dir / "fs9.backup", FILE_ATTRIBUTE_SYSTEM);

    ASSERT_TRUE(platform::CopyFileSafely(dir / "fs9.cfg", dir / "fs9.backup"));
    ASSERT_TRUE(platform::CopyFileSafely(dir / "fs9.cfg", dir / "new.backup"));

    EXPECT_EQ(ReadBytes(dir / "fs9.backup"), "settings");
    EXPECT_EQ(ReadBytes(dir / "new.backup"), "settings");
    EXPECT_EQ(AttributesOf(dir / "fs9.backup"), DWORD{FILE_ATTRIBUTE_SYSTEM});
    EXPECT_EQ(AttributesOf(dir / "new.backup"),
              DWORD{FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN});
}

// A backup never carries the read-only attribute of its source, so the next backup can
// replace it; a backup the user made read-only stays refused.
TEST(CopyToBackup, ABackupIsNeverMadeReadOnlyAndAReadOnlyOneIsRefused) {
    struct Case {
        const char* what;
        DWORD source;
        int existingBackup;  // its attributes; -1: no backup yet
        int error;
        DWORD backup;
    };
    const Case cases[] = {
        {"read-only source", FILE_ATTRIBUTE_READONLY, -1, 0, 0},
        {"read-only hidden source", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN, -1, 0,
         FILE_ATTRIBUTE_HIDDEN},
        {"existing backup keeps its attributes", FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_HIDDEN, 0,
         FILE_ATTRIBUTE_HIDDEN},
        {"read-only backup", 0, FILE_ATTRIBUTE_READONLY, EACCES, FILE_ATTRIBUTE_READONLY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WriteBytes(dir / "fs9.cfg", "settings");
        SetAttributes(dir / "fs9.cfg", c.source);
        if (c.existingBackup >= 0) {
            WriteBytes(dir / "fs9.backup", "older");
            SetAttributes(dir / "fs9.backup", static_cast<DWORD>(c.existingBackup));
        }

        const platform::Status status = platform::CopyToBackup(dir / "fs9.cfg", dir / "fs9.backup");

        EXPECT_EQ(status.error(), c.error) << status.message();
        if (c.error != 0) {
            // As Windows itself refuses a read-only file.
            EXPECT_EQ(status.kind(), platform::FailureKind::ReadOnly);
            EXPECT_EQ(platform::SystemErrorName(status.systemError()), "ERROR_ACCESS_DENIED, 5");
        }
        EXPECT_EQ(ReadBytes(dir / "fs9.backup"), c.error == 0 ? "settings" : "older");
        EXPECT_EQ(AttributesOf(dir / "fs9.backup"), c.backup);
        EXPECT_EQ(IsReadOnly(dir / "fs9.cfg"), (c.source & FILE_ATTRIBUTE_READONLY) != 0);
    }
}

TEST(ReplaceFileSafely, RefusesADeviceAndCreatesNothing) {
    ExpectRefusalsLeaveEverythingAsItWas({
        {"the device NUL", [](TempDir& d) { return d / "NUL"; }, EINVAL},
    });
}

TEST(ReadWholeFile, RefusesADeviceWithoutBlocking) {
    TempDir dir;
    for (const char* device : {"NUL", "CON", "COM1"}) {
        SCOPED_TRACE(device);
        std::string contents = "stale";
        const platform::Status status = platform::ReadWholeFile(dir / device, contents);
        EXPECT_FALSE(status.ok());
        EXPECT_TRUE(contents.empty());
        if (std::string(device) == "NUL") {
            EXPECT_EQ(status.message(), (dir / device) + ": not a regular file");
        }
    }
}
