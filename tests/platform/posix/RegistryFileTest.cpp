/*
 * Checks platform::ReadRegistryValue against a user.reg built from one template, once with LF and
 * once with CRLF line ends. Each lookup yields Text holding the decoded value as UTF-8, Missing
 * when the file, key or value is absent, or Error with a reason that names the file. Key and value
 * names match regardless of case. A value is looked up in the named key only, not in its parent or
 * child. The last of duplicate names wins, and reading must never change the file.
 */
#include "platform/posix/RegistryFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"

using platform::ReadRegistryValue;
using Kind = platform::RegistryValue::Kind;

namespace {

// The key as a caller writes it, with single backslashes. The file itself doubles each one.
constexpr const char* kShellFolders =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// A user.reg as Wine writes it, with "|" standing for the line ending.
constexpr std::string_view kUserReg =
    "WINE REGISTRY Version 2|"
    ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000|"
    "|"
    "#arch=win64|"
    "|"
    "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer] 1700000000|"
    "\"AppData\"=\"parent key\"|"
    "|"
    "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] 1700000000|"
    "#time=1da0c3b2f4e5a10|"
    "\"AppData2\"=\"longer name\"|"
    "\"AppData\"=\"C:\\\\users\\\\\\x41f\\x438\\x43b\\x43e\\x442\\\\AppData\\\\Roaming\"|"
    "\"Escapes\"=\"a\\tb \\\"q\\\" c\\\\d\\ne\\x263a!\\x442a\\1\\033\"|"
    "\"Pair\"=\"\\xd83d\\xde00\"|"
    "\"LonePair\"=\"\\xd83dx\"|"
    "\"Nul\"=\"before\\0after\"|"
    "\"Expand\"=str(2):\"%USERPROFILE%\\\\AppData\"|"
    "\"MultiString\"=str(7):\"a\"|"
    "\"Number\"=dword:0000001a|"
    "\"Blob\"=hex:01,02,03|"
    "\"Long\"=hex:00,01,02,\\|"
    "  \"AppData\"=\"continued hex data is no value line\"|"
    "\"Wide\"=hex(2):43,00,3a,00,5c,00,00,00|"
    "\"Empty\"=hex:|"
    "\"Unterminated\"=\"C:\\\\users|"
    "\"BadEscape\"=\"\\xzz\"|"
    "@=\"default\"|"
    "|"
    "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders\\\\Sub] "
    "1700000000|"
    "\"AppData\"=\"child key\"|"
    "|"
    "[Software\\\\Wine\\\\\\x41f\\x438\\x43b\\x43e\\x442 \\[1\\]] 1700000000|"
    "\"Inside\"=\"in a key with Cyrillic name\"|"
    "|"
    "[Software\\\\Twice] 1700000000|"
    "\"Value\"=\"first\"|"
    "\"value\"=\"last\"|";

// Replaces every '|' with ending. For example, "a|b" with "\r\n" gives "a\r\nb". The template must
// therefore hold no '|' that is meant as text.
std::string WithLineEnding(std::string_view text, std::string_view ending) {
    std::string result;
    for (char c : text) {
        if (c == '|') {
            result += ending;
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace

TEST(ReadRegistryValue, DecodesTextAndTellsMissingFromErrors) {
    TempDir dir;
    // noheader.reg holds the key but lacks the "WINE REGISTRY Version 2" line and must give an
    // error. empty.reg counts as missing. A folder named folder.reg cannot be read and is an
    // error.
    WriteBytes(dir / "noheader.reg", "REGEDIT4\n[Software\\Twice]\n\"Value\"=\"x\"\n");
    WriteBytes(dir / "empty.reg", "");
    std::filesystem::create_directory(dir / "folder.reg");

    struct Case {
        const char* file;
        std::string key;
        const char* value;
        Kind kind;
        std::string text;
    };
    // In the file the brackets are escaped as \[ and \]. The lookup gives them plainly and the
    // name in UTF-8.
    const std::string cyrillicKey =
        "Software\\Wine\\\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82 [1]";  // "Пилот [1]"
    // The first case must find the Shell Folders value. It must not take the parent's or the child
    // key's AppData, nor the indented AppData line that continues Long's hex data after its
    // trailing backslash. Pair joins two surrogate escapes into one code point. LonePair, a high
    // surrogate followed by x, is an error. Nul's text ends at its \0.
    const Case cases[] = {
        // "C:\users\Пилот\AppData\Roaming"
        {"user.reg", kShellFolders, "AppData", Kind::Text,
         "C:\\users\\\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82\\AppData\\Roaming"},
        {"user.reg", kShellFolders, "APPDATA", Kind::Text,
         "C:\\users\\\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82\\AppData\\Roaming"},
        {"user.reg", "software\\MICROSOFT\\windows\\currentversion\\explorer\\shell folders",
         "appData", Kind::Text,
         "C:\\users\\\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82\\AppData\\Roaming"},
        // "\x263a" takes four digits, "\x442a" too (a U+442A, not "т" then "a").
        {"user.reg", kShellFolders, "Escapes", Kind::Text,
         "a\tb \"q\" c\\d\ne\xE2\x98\xBA!\xE4\x90\xAA\x01\x1B"},
        {"user.reg", kShellFolders, "Pair", Kind::Text, "\xF0\x9F\x98\x80"},  // U+1F600
        {"user.reg", kShellFolders, "LonePair", Kind::Error, ""},
        {"user.reg", kShellFolders, "Nul", Kind::Text, "before"},
        {"user.reg", kShellFolders, "Expand", Kind::Text, "%USERPROFILE%\\AppData"},
        {"user.reg", kShellFolders, "MultiString", Kind::Error, ""},
        {"user.reg", kShellFolders, "Number", Kind::Error, ""},
        {"user.reg", kShellFolders, "Blob", Kind::Error, ""},
        {"user.reg", kShellFolders, "Long", Kind::Error, ""},
        {"user.reg", kShellFolders, "Wide", Kind::Text, "C:\\"},
        {"user.reg", kShellFolders, "Empty", Kind::Missing, ""},  // size 0: empty, no error
        {"user.reg", kShellFolders, "Unterminated", Kind::Error, ""},
        {"user.reg", kShellFolders, "BadEscape", Kind::Error, ""},
        {"user.reg", kShellFolders, "", Kind::Text, "default"},
        {"user.reg", kShellFolders, "Cache", Kind::Missing, ""},
        {"user.reg", "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
         "AppData", Kind::Missing, ""},
        {"user.reg", cyrillicKey, "inside", Kind::Text, "in a key with Cyrillic name"},
        {"user.reg", "Software\\Twice", "VALUE", Kind::Text, "last"},
        {"absent.reg", kShellFolders, "AppData", Kind::Missing, ""},
        {"absent/user.reg", kShellFolders, "AppData", Kind::Missing, ""},
        {"empty.reg", kShellFolders, "AppData", Kind::Missing, ""},
        {"noheader.reg", "Software\\Twice", "Value", Kind::Error, ""},
        {"folder.reg", kShellFolders, "AppData", Kind::Error, ""},
    };
    // Every case runs once per line ending, after user.reg is rewritten. MultiString (str(7)),
    // Number (dword) and Blob (hex) are not read as text and give Error. Expand (str(2)) keeps
    // %USERPROFILE% unexpanded, an empty hex: value is Missing, and the name "" finds the @
    // default value.
    for (std::string_view ending : {"\n", "\r\n"}) {
        WriteBytes(dir / "user.reg", WithLineEnding(kUserReg, ending));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.file) + " [" + c.key + "] \"" + c.value + "\"" +
                         (ending.size() == 2 ? " CRLF" : " LF"));
            const std::string file = dir / c.file;
            platform::RegistryValue got = ReadRegistryValue(file, c.key, c.value);
            EXPECT_EQ(got.kind, c.kind) << got.reason;
            EXPECT_EQ(got.text, c.text);
            if (c.kind == Kind::Error) {
                // An error's reason must contain the full file path, and every other kind leaves
                // reason empty.
                EXPECT_NE(got.reason.find(file), std::string::npos) << got.reason;
            } else {
                EXPECT_EQ(got.reason, "");
            }
        }
    }
    EXPECT_EQ(ReadBytes(dir / "user.reg"), WithLineEnding(kUserReg, "\r\n"));  // never written
}
