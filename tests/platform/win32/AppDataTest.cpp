/*
 * Tests ReadAppData against a scratch registry key. Each case writes the AppData value with a
 * chosen type and bytes, may install a test hook that fails the query, then reads the value and
 * checks its kind, its text and part of the reason. Further tests check that a read creates the
 * Shell Folders key when it is missing. They also check that nested ScratchCurrentUser objects
 * each stand in while they live and give way to the outer one once they are destroyed.
 */
#include "platform/AppData.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

#include "platform/TestHook.h"
#include "win32/ScratchRegistry.h"

using Kind = platform::RegistryValue::Kind;

namespace {

// Fails only the registry.query point, with EACCES; every other point returns 0, so only that one
// step of the read fails.
int RefuseTheRead(const char* point, const std::string&) {
    return std::string(point) == "registry.query" ? EACCES : 0;
}

}  // namespace

// Every outcome of reading "AppData" from the registry itself, in a scratch key that
// stands in for the user's.
TEST(ReadAppData, GivesTheOutcomeOfEachKindOfValue) {
    // UTF-8 bytes beyond ASCII; in a Text result they must come back byte for byte.
    const std::string pilot =
        "C:\\Users\\\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82\\AppData\\Roaming";
    struct Case {
        const char* what;
        std::function<void(ScratchCurrentUser&)> arrange;
        Kind kind;
        std::string text;    // Kind::Text
        // Matched as a substring, so the full message may carry more text around it.
        std::string reason;  // Kind::Error: a part of the reason
        // Defaults to none, so only the case that names a hook has one.
        platform::TestHook hook = nullptr;
    };
    const Case cases[] = {
        {"a string, Cyrillic letters and all",
         [&](ScratchCurrentUser& r) { r.SetAppDataText(pilot); }, Kind::Text, pilot, ""},
        {"an expandable string, kept unexpanded",
         [](ScratchCurrentUser& r) {
             // Stored as REG_EXPAND_SZ, yet the expected text still holds %USERPROFILE%, so the
             // read must not expand it.
             r.SetAppDataText("%USERPROFILE%\\AppData\\Roaming", REG_EXPAND_SZ);
         },
         Kind::Text, "%USERPROFILE%\\AppData\\Roaming", ""},
        {"an empty string", [](ScratchCurrentUser& r) { r.SetAppDataText(""); }, Kind::Text, "",
         ""},
        {"text up to the first NUL",
         [](ScratchCurrentUser& r) {
             // sizeof data counts the embedded NUL, the junk and the literal's closing NUL, so the
             // stored size runs past the first NUL; only C:\A is expected.
             const wchar_t data[] = L"C:\\A\0junk";
             r.SetAppDataBytes(REG_SZ, data, sizeof data);
         },
         Kind::Text, "C:\\A", ""},
        {"a string stored without its closing NUL",
         [](ScratchCurrentUser& r) { r.SetAppDataBytes(REG_SZ, L"C:\\B", 4 * sizeof(wchar_t)); },
         Kind::Text, "C:\\B", ""},
        {"an odd last byte is no character",
         [](ScratchCurrentUser& r) {
             // Four wide characters take 8 bytes on Windows; the ninth byte cannot make a whole
             // character and must be dropped.
             r.SetAppDataBytes(REG_SZ, L"C:\\B", 4 * sizeof(wchar_t) + 1);
         },
         Kind::Text, "C:\\B", ""},
        {"no value", [](ScratchCurrentUser& r) { r.RemoveAppData(); }, Kind::Missing, "", ""},
        {"no key", [](ScratchCurrentUser&) {}, Kind::Missing, "", ""},
        {"a string of size 0", [](ScratchCurrentUser& r) { r.SetAppDataBytes(REG_SZ, L"", 0); },
         Kind::Missing, "", ""},
        {"a number of size 0", [](ScratchCurrentUser& r) { r.SetAppDataBytes(REG_DWORD, L"", 0); },
         Kind::Missing, "", ""},
        {"a number", [](ScratchCurrentUser& r) { r.SetAppDataNumber(26); }, Kind::Error, "",
         "is a number (dword), not text"},
        {"binary data", [](ScratchCurrentUser& r) { r.SetAppDataBytes(REG_BINARY, "C:\\", 3); },
         Kind::Error, "", "is binary data, not text"},
        {"a list of strings",
         [](ScratchCurrentUser& r) {
             // Two strings, each ended by NUL, plus the literal's own NUL give the double NUL
             // ending of a REG_MULTI_SZ list; the read must refuse it rather than take the first
             // string.
             const wchar_t data[] = L"C:\\A\0C:\\B\0";
             r.SetAppDataBytes(REG_MULTI_SZ, data, sizeof data);
         },
         Kind::Error, "", "is a list of strings, not text"},
        {"a string whose data cannot be read",
         [&](ScratchCurrentUser& r) { r.SetAppDataText(pilot); }, Kind::Error, "", "cannot be read",
         RefuseTheRead},
    };
    // Each case gets a fresh scratch key, which is destroyed at the end of its iteration.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchCurrentUser registry;
        c.arrange(registry);

        // The hook is set only around the read, so the setup writes are unaffected and later cases
        // run without it.
        platform::SetTestHook(c.hook);
        const platform::RegistryValue value = platform::ReadAppData("");
        platform::SetTestHook(nullptr);

        EXPECT_EQ(value.kind, c.kind) << value.reason;
        EXPECT_EQ(value.text, c.text);
        if (c.kind == Kind::Error) {
            EXPECT_NE(value.reason.find(c.reason), std::string::npos) << value.reason;
        }
    }
}

// With no key at all the read gives Missing, and afterwards the Shell Folders key exists.
TEST(ReadAppData, CreatesTheKeyWhenItIsMissing) {
    ScratchCurrentUser registry;
    ASSERT_FALSE(registry.ShellFoldersKeyExists());

    EXPECT_EQ(platform::ReadAppData("").kind, Kind::Missing);

    EXPECT_TRUE(registry.ShellFoldersKeyExists());
}

// The tests' own stand-in for the user's key is what the reading sees, and it goes.
TEST(ScratchCurrentUser, StandsInForTheUsersKeyAndIsGivenBack) {
    ScratchCurrentUser outer;
    outer.SetAppDataText("C:\\Outer");
    {
        ScratchCurrentUser inner;
        inner.SetAppDataText("C:\\Inner");
        // While inner is alive, the read sees inner's value instead of outer's.
        EXPECT_EQ(platform::ReadAppData("").text, "C:\\Inner");
    }
    // Once inner is destroyed, the outer scratch key is what the read sees again.
    EXPECT_EQ(platform::ReadAppData("").text, "C:\\Outer");
}
