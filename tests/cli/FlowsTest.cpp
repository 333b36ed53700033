#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ReadOnly.h"
#include "bench/SettingsFixture.h"
#include "cli/CliFixture.h"
#include "cli/FileMode.h"
#include "cli/PatchText.h"
#include "profile/ProfileDocument.h"
#include "switcher/ControlsReplacement.h"

using profile::ProfileDocument;

namespace {

// `settings` as a switch's write probe leaves it.
std::string WithProbe(const std::string& settings) {
    ProfileDocument document = ProfileDocument::Parse(settings);
    document.WriteString("IO", "TEST", "Done");
    return document.Text();
}

// Every key of every controls section with the value it reads as.
std::map<std::string, std::map<std::string, std::string>> ControlsKeys(const std::string& text) {
    const ProfileDocument document = ProfileDocument::Parse(text);
    std::map<std::string, std::map<std::string, std::string>> keys;
    for (const std::string& section : document.SectionNames()) {
        if (switcher::IsControlsSection(section)) {
            auto& values = keys[section];
            for (const std::string& key : document.KeyNames(section)) {
                values.emplace(key, document.ReadString(section, key, "0"));
            }
        }
    }
    return keys;
}

}  // namespace

// The preview is the switch: the diff, applied to fs9.cfg as it was, gives the
// file that apply then writes, byte for byte; on the pilot's fixture and on a
// 400 KB settings file whose every controls section changes.
TEST(Flows, DiffThenApplyGivesExactlyThePreviewedFile) {
    const bench::SettingsFixture big = bench::MakeSettingsFixture();
    struct Case {
        const char* what;
        std::string settings;
        std::string set;
    };
    const Case cases[] = {
        {"pilot's files", fixtures::kSettings, fixtures::kSet2},
        {"400 KB settings file", big.settings, big.controlSet},
        {"no [IO] section yet, LF lines", "[KEYBOARD_MAIN]\nA=1\n", "[KEYBOARD_MAIN]\nA=2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CliFixture f;
        WriteBytes(f.tree.Settings(), c.settings);
        WriteBytes(f.tree.Set(2), c.set);

        const CliResult diff = f.Run({"diff", "2", "--color=never"});
        ASSERT_EQ(diff.status, 0) << diff.err;
        const std::string usualEnding =
            c.settings.find("\r\n") != std::string::npos ? "\r\n" : "\n";
        const std::optional<std::string> previewed = PatchText(c.settings, diff.out, usualEnding);
        ASSERT_TRUE(previewed.has_value()) << diff.out.substr(0, 2000);
        ASSERT_NE(*previewed, c.settings);
        EXPECT_EQ(ReadBytes(f.tree.Settings()), c.settings) << "diff wrote";

        const CliResult apply = f.Run({"apply", "2"});
        ASSERT_EQ(apply.status, 0) << apply.err;
        EXPECT_TRUE(ReadBytes(f.tree.Settings()) == *previewed);

        const CliResult again = f.Run({"diff", "2", "--exit-code"});
        EXPECT_EQ(again.status, 0) << "a second switch would change nothing";
        EXPECT_EQ(again.out, "");
    }
}

// A set saved from fs9.cfg is the controls as they stand: `diff` shows no
// change in a controls section, and after a switch to another set, applying
// it gives every controls key its value back; where the sections are tidy, as
// the simulator writes them, byte for byte.
TEST(Flows, SavedSetGivesTheControlsBack) {
    const bench::SettingsFixture big = bench::MakeSettingsFixture();
    struct Case {
        const char* what;
        std::string settings;
        std::string other;  // another set, switched to in between
        bool tidy;
    };
    const Case cases[] = {
        {"pilot's files", fixtures::kSettings, fixtures::kSet2, true},
        {"400 KB settings file", big.settings, big.controlSet, true},
        {"LF lines, no [IO] section", "[MAIN]\nx=1\n\n[JOYSTICK_MAIN]\nAXIS=1\nB=\n",
         "[JOYSTICK_MAIN]\nAXIS=5\nC=1\n", true},
        {"untidy lines", "[KEYBOARD_MAIN]\r\n A = 1 \r\n; flaps\r\nB=2\nB=3\r\n\r\njunk\r\nC=4",
         "[KEYBOARD_MAIN]\r\nA=9\r\nZ=1\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CliFixture f;
        WriteBytes(f.tree.Settings(), c.settings);
        WriteBytes(f.tree.Set(2), c.other);

        const CliResult saved = f.Run({"save", "3"});
        ASSERT_EQ(saved.status, 0) << saved.err;
        EXPECT_EQ(saved.err.empty(), c.tidy) << saved.err;
        EXPECT_EQ(ReadBytes(f.tree.Settings()), c.settings) << "save wrote fs9.cfg";

        if (c.tidy) {
            const CliResult diff = f.Run({"diff", "3"});
            ASSERT_EQ(diff.status, 0) << diff.err;
            const std::string usualEnding =
                c.settings.find("\r\n") != std::string::npos ? "\r\n" : "\n";
            // No diff at all where the probe's key is already there.
            const std::optional<std::string> previewed =
                diff.out.empty() ? c.settings : PatchText(c.settings, diff.out, usualEnding);
            EXPECT_TRUE(previewed == WithProbe(c.settings)) << diff.out.substr(0, 2000);
        }

        ASSERT_EQ(f.Run({"apply", "2"}).status, 0);
        ASSERT_NE(ControlsKeys(ReadBytes(f.tree.Settings())), ControlsKeys(c.settings));
        const CliResult back = f.Run({"apply", "3"});
        ASSERT_EQ(back.status, 0) << back.err;
        const std::string after = ReadBytes(f.tree.Settings());
        EXPECT_EQ(ControlsKeys(after), ControlsKeys(c.settings));
        if (c.tidy) {
            EXPECT_TRUE(after == WithProbe(c.settings));
        }
    }
}

// Where the saved sections hold lines that a switch writes otherwise or
// drops, `save` names each of them; they are exactly the lines that `diff`
// then shows removed.
TEST(Flows, SaveNamesTheLinesASwitchWillNotGiveBack) {
    struct Case {
        const char* what;
        std::string sections;  // followed by an [IO] section that the probe leaves alone
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"tidy, a comment after the last key", "[KEYBOARD_MAIN]\r\nA=1\r\n; after\r\n\r\n", {}},
        {"a comment among the keys",
         "[KEYBOARD_MAIN]\r\nA=1\r\n; flaps\r\nB=2\r\n",
         {"line 3 \"; flaps\": a comment among the keys: a switch drops it"}},
        {"a repeated key",
         "[CONTROLS]\r\nA=1\r\nB=2\r\nA=3\r\n",
         {"line 4 \"A=3\": repeats the key of line 2: a switch writes the key once"}},
        {"blanks around key and value",
         "[JOYSTICK_MAIN.0]\r\nAXIS = 1 \r\n",
         {"line 2 \"AXIS = 1 \": a switch writes it as \"AXIS=1\""}},
        {"an LF line in a CR LF file",
         "[KEYBOARD_MAIN]\r\nA=1\nB=2\r\n",
         {"line 2 \"A=1\": a switch ends it with CR LF"}},
        {"a blank line and a line without \"=\" among the keys",
         "[KEYBOARD_MAIN]\r\nA=1\r\n\r\njunk\r\nB=2\r\n",
         {"line 3 \"\": a blank line: a switch drops it",
          "line 4 \"junk\": not a key line: a switch drops it"}},
        {"a section without keys",
         "[JOYSTICK_NONE]\r\n\r\n[KEYBOARD_MAIN]\r\nA=1\r\n",
         {"line 1 \"[JOYSTICK_NONE]\": a section without keys: a switch drops this line",
          "line 2 \"\": a blank line: a switch drops it"}},
        {"control characters are shown, not sent",
         "[KEYBOARD_MAIN]\r\nA=1\r\n;\x1b[31m\r\nB=2\r\n",
         {"line 3 \";^[[31m\": a comment among the keys: a switch drops it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CliFixture f;
        const std::string settings = c.sections + "[IO]\r\nTEST=Done\r\n";
        WriteBytes(f.tree.Settings(), settings);

        const CliResult saved = f.Run({"save", "3"});
        EXPECT_EQ(saved.status, 0);
        std::string expected;
        if (!c.warnings.empty()) {
            expected = "redazo-cli: warning: applying set 3 will not give back " +
                       std::to_string(c.warnings.size()) +
                       (c.warnings.size() == 1 ? " line of {settings} as it stands:\n"
                                               : " lines of {settings} as they stand:\n");
            for (const std::string& warning : c.warnings) {
                expected += "redazo-cli: warning: " + warning + "\n";
            }
        }
        EXPECT_EQ(saved.err, f.Expand(expected));
        EXPECT_EQ(ReadBytes(f.tree.Set(3)), c.sections) << "the lines as they stand";

        // The text of each line the diff removes, without the marks of its ending.
        const CliResult diff = f.Run({"diff", "3"});
        std::vector<std::string> removed;
        std::istringstream lines(diff.out);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("-", 0) == 0 && line.rfind("--- ", 0) != 0) {
                for (const char* mark : {"<CRLF>", "<LF>", "<CR>"}) {
                    if (line.ends_with(mark)) {
                        line.resize(line.size() - std::string(mark).size());
                    }
                }
                removed.push_back(line.substr(1));
            }
        }
        std::vector<std::string> named;
        for (const std::string& warning : c.warnings) {
            const size_t open = warning.find('"');
            named.push_back(warning.substr(open + 1, warning.find("\": ") - open - 1));
        }
        EXPECT_EQ(removed, named) << diff.out;
    }
}

// The last line of fs9.cfg may lack its ending; the set's lines all end.
TEST(Flows, SavedSetEndsItsLastLine) {
    CliFixture f;
    WriteBytes(f.tree.Settings(), "[IO]\nTEST=Done\n[KEYBOARD_MAIN]\nA=1");
    const CliResult saved = f.Run({"save", "3"});
    EXPECT_EQ(saved.status, 0);
    EXPECT_EQ(ReadBytes(f.tree.Set(3)), "[KEYBOARD_MAIN]\nA=1\n");
    EXPECT_EQ(saved.err, f.Expand("redazo-cli: warning: applying set 3 will not give back 1 line "
                                  "of {settings} as it stands:\nredazo-cli: warning: line 4 "
                                  "\"A=1\": a switch ends it with LF\n"));
}

TEST(Flows, RestoreTwiceGivesBackTheStartingFiles) {
    CliFixture f;
    ASSERT_EQ(f.Run({"apply", "2"}).status, 0);
    WriteBytes(f.tree.Backup(), std::string("an older\r\nbackup\0", 18));
    SetMode(f.tree.Backup(), 0600);
    const auto start = f.Files();

    const CliResult first = f.Run({"restore"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(ReadBytes(f.tree.Settings()), std::string("an older\r\nbackup\0", 18));
    EXPECT_EQ(ReadBytes(f.tree.Backup()), fixtures::kExpectedAfterSet2);

    const CliResult second = f.Run({"restore"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(f.Files(), start);
}

// A pilot makes fs9.cfg read-only to keep the simulator from rewriting it. The switch
// fails, but the backup it made does not carry the read-only mode: once fs9.cfg is
// writable again, switching and restoring work with no help.
TEST(Flows, AReadOnlySettingsFileLeavesNoBackupThatBlocksLaterSwitches) {
    CliFixture f;
    MakeReadOnly(f.tree.Settings());

    const CliResult refused = f.Run({"apply", "2"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("not applied"), std::string::npos) << refused.err;
    ExpectMode(f.tree.Backup(), 0644);

    MakeWritable(f.tree.Settings());
    const CliResult applied = f.Run({"apply", "2"});
    ASSERT_EQ(applied.status, 0) << applied.err;
    EXPECT_EQ(ReadBytes(f.tree.Settings()), fixtures::kExpectedAfterSet2);
    EXPECT_EQ(ReadBytes(f.tree.Backup()), fixtures::kSettings);

    const CliResult restored = f.Run({"restore"});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(ReadBytes(f.tree.Settings()), fixtures::kSettings);
}
