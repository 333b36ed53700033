#include "platform/ProfileFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FileIdentity.h"
#include "ReadOnly.h"
#include "TempDir.h"
#include "platform/FileTestSupport.h"
#include "platform/TestHook.h"
#include "profile/ProfileDocument.h"
#include "profile/Samples.h"

namespace fs = std::filesystem;
using namespace std::string_literals;
using platform::WriteProfileString;

namespace {

int FailBeforeRename(const char* point, const std::string&) {
    return std::string(point) == "replace.before-rename" ? EIO : 0;
}

// The value of `key` in `section` of the file as a switch reads it, or `fallback` when
// the file cannot be loaded or has no such key.
std::string ValueOf(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& fallback) {
    profile::ProfileDocument document;
    if (!platform::LoadProfile(file, document)) {
        return fallback;
    }
    return document.ReadString(section, key, fallback);
}

}  // namespace

// The write probe's sequence on a real settings file: only the probed line changes.
TEST(ProfileFile, ProbeChangesOnlyItsLine) {
    TempDir dir;
    const std::string file = dir / "fs9.cfg";
    const std::string before = "[MAIN]\r\nUser Objects=Airplane\r\n\r\n[IO]\r\nTEST=Done\r\n\r\n";
    WriteBytes(file, before);

    ASSERT_TRUE(WriteProfileString(file, "IO", "TEST", "true"));
    EXPECT_EQ(ValueOf(file, "IO", "TEST", "false"), "true");
    EXPECT_EQ(ReadBytes(file), "[MAIN]\r\nUser Objects=Airplane\r\n\r\n[IO]\r\nTEST=true\r\n\r\n");
    ASSERT_TRUE(WriteProfileString(file, "IO", "TEST", "Done"));
    EXPECT_EQ(ReadBytes(file), before);
}

TEST(ProfileFile, MissingFileReadsEmptyAndFirstWriteCreatesIt) {
    TempDir dir;
    const std::string file = dir / "fs9.cfg";

    EXPECT_EQ(ValueOf(file, "IO", "TEST", "false"), "false");

    ASSERT_TRUE(WriteProfileString(file, "IO", "TEST", "Done"));
    EXPECT_EQ(ReadBytes(file), "[IO]\r\nTEST=Done\r\n");
    ASSERT_TRUE(WriteProfileString(file, "JOYSTICK 1", "AXIS_EVENT_00", "AXIS_AILERONS_SET"));
    EXPECT_EQ(ReadBytes(file),
              "[IO]\r\nTEST=Done\r\n[JOYSTICK 1]\r\nAXIS_EVENT_00=AXIS_AILERONS_SET\r\n");
}

// Writing the value that is already there still replaces the file, so that a
// file that cannot be written is noticed by the probe.
TEST(ProfileFile, WriteAlwaysReplacesTheFile) {
    TempDir dir;
    const std::string file = dir / "fs9.cfg";
    WriteBytes(file, "[IO]\r\nTEST=Done\r\n");
    const uint64_t before = FileIdentity(file);

    ASSERT_TRUE(WriteProfileString(file, "IO", "TEST", "Done"));
    EXPECT_NE(FileIdentity(file), before);

    MakeReadOnly(file);
    const platform::Status refused = WriteProfileString(file, "IO", "TEST", "Done");
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error(), EACCES);
}

// The document a write hands back is the file as written, and goes on like one
// loaded from it; a refused write leaves the caller's document alone.
TEST(ProfileFile, WriteHandsBackTheDocumentItWrote) {
    TempDir dir;
    const std::string file = dir / "fs9.cfg";
    // No ending on the last line, and a lower-case [io]: the write adds an ending
    // and lands in [io].
    WriteBytes(file, "[JOYSTICK 1]\nA=1\nB=2\n\n[io]\nX=1");

    profile::ProfileDocument written;
    ASSERT_TRUE(WriteProfileString(file, "IO", "TEST", "Done", &written));
    EXPECT_EQ(written.Text(), ReadBytes(file));
    profile::ProfileDocument loaded;
    ASSERT_TRUE(platform::LoadProfile(file, loaded));
    for (profile::ProfileDocument* doc : {&written, &loaded}) {
        doc->EraseSection("JOYSTICK 1");
        doc->WriteString("JOYSTICK 1", "B", "3");
        doc->WriteString("io", "y", "2");
        doc->WriteString("NEW", "k", "v");
    }
    EXPECT_EQ(written.Text(), loaded.Text());
    EXPECT_EQ(written.Text(), "[JOYSTICK 1]\nB=3\n\n[io]\nX=1\nTEST=Done\ny=2\n[NEW]\nk=v\n");

    MakeReadOnly(file);
    profile::ProfileDocument untouched = profile::ProfileDocument::Parse("[keep]\n");
    EXPECT_FALSE(WriteProfileString(file, "IO", "TEST", "true", &untouched));
    EXPECT_EQ(untouched.Text(), "[keep]\n");
}

// ---------------------------------------------------------------- documents

TEST(ProfileFile, UntouchedDocumentIsWrittenBackByteForByte) {
    TempDir dir;
    WriteBytes(dir / "fs9.cfg", profile::samples::kFixture);

    profile::ProfileDocument doc;
    ASSERT_TRUE(platform::LoadProfile(dir / "fs9.cfg", doc));
    EXPECT_EQ(doc.Text(), profile::samples::kFixture);
    ASSERT_TRUE(platform::SaveProfile(dir / "copy.cfg", doc));
    EXPECT_EQ(ReadBytes(dir / "copy.cfg"), profile::samples::kFixture);
}

TEST(ProfileFile, MissingFileLoadsEmptyAndFolderFails) {
    TempDir dir;
    profile::ProfileDocument doc = profile::ProfileDocument::Parse("[OLD]\nk=1\n");
    ASSERT_TRUE(platform::LoadProfile(dir / "missing.cfg", doc));
    EXPECT_TRUE(doc.SectionNames().empty());
    EXPECT_EQ(doc.Text(), "");

    fs::create_directory(dir / "folder.cfg");
    const platform::Status loaded = platform::LoadProfile(dir / "folder.cfg", doc);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.error(), EISDIR);
}

// A document that refused a write is not saved: the file stays as it was, and the
// failure says why.
class ProfileFileRefusedWrite : public testing::TestWithParam<profile::samples::RefusedCase> {};

TEST_P(ProfileFileRefusedWrite, LeavesFileAlone) {
    const profile::samples::RefusedCase& c = GetParam();
    TempDir dir;
    const std::string original = "[A]\r\nk=1\r\n";
    WriteBytes(dir / "fs9.cfg", original);
    profile::ProfileDocument doc;
    ASSERT_TRUE(platform::LoadProfile(dir / "fs9.cfg", doc));

    doc.WriteString(c.section, c.key, c.value);
    doc.WriteString("A", "later", "fine");

    ASSERT_FALSE(doc.Writable());
    const platform::Status saved = platform::SaveProfile(dir / "fs9.cfg", doc);
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.kind(), platform::FailureKind::UnwritableKey);
    EXPECT_NE(saved.message().find(doc.Reason()), std::string::npos) << saved.message();
    EXPECT_EQ(ReadBytes(dir / "fs9.cfg"), original);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ProfileFileRefusedWrite,
                         testing::ValuesIn(profile::samples::kRefusedCases),
                         [](const testing::TestParamInfo<profile::samples::RefusedCase>& info) {
                             return info.param.name;
                         });

// ---------------------------------------------------------------- failures

struct FailureCase {
    std::string name;
    // Prepares the folder and returns the path of the settings file to write.
    std::function<std::string(const TempDir&)> setUp;
    int error;                // errno expected of a write; 0: not a system error
    std::string message;      // text the failure's message holds
    std::string readBack;     // value of A/k read afterwards, "-" when not found
    platform::TestHook hook;  // makes the file replacement fail, when set
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string kSettings = "[A]\r\nk=1\r\n";

std::string Settings(const TempDir& dir, const std::string& bytes) {
    WriteBytes(dir / "fs9.cfg", bytes);
    return dir / "fs9.cfg";
}

const FailureCase kFailureCases[] = {
    {"ReadOnlyFile",
     [](const TempDir& dir) {
         const std::string file = Settings(dir, kSettings);
         MakeReadOnly(file);
         return file;
     },
     EACCES, "read-only", "1", nullptr},
    {"MissingFolder", [](const TempDir& dir) { return dir / "missing/fs9.cfg"; }, ENOENT,
     "missing/fs9.cfg", "-", nullptr},
    {"PathIsAFolder",
     [](const TempDir& dir) {
         fs::create_directory(dir / "fs9.cfg");
         return dir / "fs9.cfg";
     },
     EISDIR, "fs9.cfg", "-", nullptr},
    {"FileHoldsNul", [](const TempDir& dir) { return Settings(dir, kSettings + "\0\0\r\n"s); }, 0,
     "fs9.cfg: not a text settings file (holds NUL bytes)", "1", nullptr},
    {"Utf16LittleEndian",
     [](const TempDir& dir) { return Settings(dir, "\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0001\0"s); }, 0,
     "not a text settings file (UTF-16)", "-", nullptr},
    {"Utf16BigEndian",
     [](const TempDir& dir) { return Settings(dir, "\xFE\xFF\0[\0A\0]\0\r\0\n\0k\0=\0001"s); }, 0,
     "not a text settings file (UTF-16)", "-", nullptr},
    {"ReplacementFails", [](const TempDir& dir) { return Settings(dir, kSettings); }, EIO,
     "fs9.cfg", "1", FailBeforeRename},
};

class ProfileFileFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ProfileFileFailure, LeavesFileAsItWas) {
    const FailureCase& c = GetParam();
    TempDir dir;
    const std::string file = c.setUp(dir);
    const bool regular = fs::is_regular_file(file);
    const std::string before = regular ? ReadBytes(file) : "";
    const std::vector<std::string> entries = Entries(dir.path());
    HookGuard hook(c.hook);

    const platform::Status written = WriteProfileString(file, "A", "k", "2");
    EXPECT_FALSE(written);
    EXPECT_EQ(written.error(), c.error) << written.message();
    EXPECT_NE(written.message().find(c.message), std::string::npos) << written.message();

    EXPECT_EQ(ValueOf(file, "A", "k", "-"), c.readBack);
    EXPECT_EQ(fs::is_regular_file(file), regular);
    if (regular) {
        EXPECT_EQ(ReadBytes(file), before);
    }
    EXPECT_EQ(Entries(dir.path()), entries) << "no file may be left behind or created";
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileFileFailure, testing::ValuesIn(kFailureCases),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             return info.param.name;
                         });
