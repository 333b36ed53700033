// What a failure keeps beside its message, for the window to tell it in its own words:
// the file, the kind of reason, and the system's own error.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "ReadOnly.h"
#include "TempDir.h"
#include "platform/FileIo.h"
#include "platform/FileTestSupport.h"
#include "platform/FsPath.h"
#include "platform/ProfileFile.h"
#include "platform/SystemError.h"
#include "profile/ProfileDocument.h"

namespace fs = std::filesystem;
using platform::FailureKind;

TEST(Status, NamesTheFileTheKindAndTheSystemsError) {
    struct Case {
        const char* what;
        std::function<platform::Status(const std::string& file)> run;  // on dir / "fs9.cfg"
        std::function<void(const std::string& file)> arrange;
        FailureKind kind;
        int error;
        bool systemError;
    };
    const auto replace = [](const std::string& file) {
        return platform::ReplaceFileSafely(file, "new");
    };
    const Case cases[] = {
        {"read-only file", replace,
         [](const std::string& f) {
             WriteBytes(f, "keep");
             MakeReadOnly(f);
         },
         FailureKind::ReadOnly, EACCES, true},
        {"a folder in the file's place", replace,
         [](const std::string& f) { fs::create_directories(platform::FsPath(f)); },
         FailureKind::IsAFolder, EISDIR, true},
        {"a folder read as a file",
         [](const std::string& f) {
             std::string contents;
             return platform::ReadWholeFile(f, contents);
         },
         [](const std::string& f) { fs::create_directories(platform::FsPath(f)); },
         FailureKind::IsAFolder, EISDIR, true},
        {"settings in UTF-16, saved",
         [](const std::string& f) {
             return platform::SaveProfile(
                 f, profile::ProfileDocument::Parse(std::string("\xFF\xFE[\0", 4)));
         },
         [](const std::string&) {}, FailureKind::NotTextUtf16, 0, false},
        {"settings with NUL bytes, saved",
         [](const std::string& f) {
             return platform::SaveProfile(
                 f, profile::ProfileDocument::Parse(std::string("[IO]\0", 5)));
         },
         [](const std::string&) {}, FailureKind::NotTextNulBytes, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string file = dir / "fs9.cfg";
        c.arrange(file);

        const platform::Status status = c.run(file);

        ASSERT_FALSE(status.ok());
        EXPECT_EQ(status.path(), file);
        EXPECT_EQ(status.message().rfind(file + ": ", 0), 0u) << status.message();
        EXPECT_EQ(status.kind(), c.kind) << status.message();
        EXPECT_EQ(status.error(), c.error) << status.message();
        EXPECT_EQ(status.systemError() != 0, c.systemError) << status.systemError();
        if (c.systemError) {
            EXPECT_FALSE(platform::SystemErrorName(status.systemError()).empty());
        }
    }
}

// Each errno value a file can fail with has the kind that tells it.
TEST(Status, ErrnoValuesHaveTheirKinds) {
    struct Case {
        int error;
        FailureKind kind;
    };
    const Case cases[] = {
        {EACCES, FailureKind::AccessDenied}, {EPERM, FailureKind::AccessDenied},
        {EBUSY, FailureKind::InUse},         {ETXTBSY, FailureKind::InUse},
        {EROFS, FailureKind::ReadOnlyDisk},  {ENOSPC, FailureKind::NoSpace},
        {EFBIG, FailureKind::TooLarge},      {ENOENT, FailureKind::NotFound},
        {ENOTDIR, FailureKind::NotAFolder},  {EISDIR, FailureKind::IsAFolder},
        {EIO, FailureKind::DeviceError},     {ENAMETOOLONG, FailureKind::NameTooLong},
        {ENOMEM, FailureKind::OutOfMemory},  {EMFILE, FailureKind::TooManyOpenFiles},
        {EXDEV, FailureKind::Other},         {0, FailureKind::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(platform::KindOfErrno(c.error), c.kind);
        EXPECT_EQ(platform::Status::FromErrno(c.error, "fs9.cfg").kind(), c.kind);
    }
}
