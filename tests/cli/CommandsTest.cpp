#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ReadOnly.h"
#include "cli/Arguments.h"
#include "cli/CliFixture.h"
#include "cli/FileMode.h"
#include "cli/FitWarnings.h"
#include "platform/FsPath.h"

namespace fs = std::filesystem;
using fixtures::kExpectedAfterSet2;
using fixtures::kSettings;
using platform::FsPath;

namespace {

const std::string kDiff2 =
    "--- {settings} (now)\n"
    "+++ {settings} (with set 2)\n" +
    fixtures::kDiffToSet2;

const std::string kWherePilot =
    "{prefix-lines}"
    "program-dir: {program}\n"
    "simulator-dir: {simulator-dir}\n"
    "settings-dir: {settings-dir}\n"
    "fs9.exe: present {simulator}\n"
    "fs9.cfg: present {settings}\n"
    "fs9.backup: missing {backup}\n"
    "splash: present {splash}\n"
    "{start-lines}";

const std::string kApplied2 =
    "backup: {backup}\n"
    "applied: {program}/2.cfg -> {settings}\n"
    "kept: {splash} -> {original}\n"
    "splash: {program}/2.bmp -> {splash}\n";

// Expected standard error: exact, or, ending in "...", its beginning.
void ExpectErr(const std::string& actual, const std::string& expected) {
    if (expected.size() >= 3 && expected.compare(expected.size() - 3, 3, "...") == 0) {
        EXPECT_EQ(actual.substr(0, expected.size() - 3), expected.substr(0, expected.size() - 3))
            << actual;
    } else {
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace

// Each command on the pilot's prefix and on prefixes with something wrong:
// the exit status, every line printed and the files afterwards.
TEST(Commands, ReportAndChangeExactlyWhatTheyShould) {
    using Arrange = std::function<void(SampleTree&)>;
    using Check = std::function<void(const SampleTree&)>;
    const Arrange asIs = [](SampleTree&) {};
    const Arrange readOnlySettings = [](SampleTree& t) { MakeReadOnly(t.Settings()); };
    const Arrange noSettings = [](SampleTree& t) { fs::remove(FsPath(t.Settings())); };
    const Arrange backupFolder = [](SampleTree& t) { fs::create_directory(FsPath(t.Backup())); };
    const Arrange oldBackup = [](SampleTree& t) { WriteBytes(t.Backup(), "old backup"); };
    const Arrange badRegistry = [](SampleTree& t) { t.SetAppDataNumber(1); };
    const Check unchanged;  // every file as arranged

    struct Case {
        const char* what;
        Arrange arrange;
        std::vector<std::string> command;
        int status;
        std::string out;
        std::string err;
        Check check;
    };
    const std::string appDataError =
        "redazo-cli: cannot find the settings folder: the value AppData in {registry} "
        "cannot be read...";
    const Case cases[] = {
        {"where", asIs, {"where"}, 0, kWherePilot, "", unchanged},
        {"where, the registry value unreadable",
         badRegistry,
         {"where"},
         1,
         "{prefix-lines}program-dir: {program}\n"
         "simulator-dir: {simulator-dir}\n"
         "settings-dir:\nfs9.exe: present {simulator}\nfs9.cfg: missing /fs9.cfg\n"
         "fs9.backup: missing /fs9.backup\nsplash: present {splash}\n{start-lines}",
         appDataError,
         unchanged},
        {"where, no AppData value",
         [](SampleTree& t) { t.RemoveAppData(); },
         {"where"},
         0,
         "{prefix-lines}program-dir: {program}\n"
         "simulator-dir: {simulator-dir}\n"
         "settings-dir: /Microsoft/FS9\nfs9.exe: present {simulator}\n"
         "fs9.cfg: missing /Microsoft/FS9/fs9.cfg\nfs9.backup: missing /Microsoft/FS9/fs9.backup\n"
         "splash: present {splash}\n{start-lines}",
         "redazo-cli: warning: the value AppData is not in {registry}{right-prefix?}; the "
         "settings folder is taken as /Microsoft/FS9\n",
         unchanged},

        {"list",
         asIs,
         {"list"},
         0,
         "1 sections=1 keys=1 changed=3 picture=no {program}/1.cfg\n"
         "2 sections=2 keys=7 changed=8 picture=yes {program}/2.cfg\n",
         kSet2Warnings,
         unchanged},
        {"list, one set unreadable",
         [](SampleTree& t) {
             fs::create_directory(FsPath(t.Set(4)));
             WriteBytes(t.Set(10), kSettings);
         },
         {"list"},
         1,
         "1 sections=1 keys=1 changed=3 picture=no {program}/1.cfg\n"
         "2 sections=2 keys=7 changed=8 picture=yes {program}/2.cfg\n"
         "10 sections=4 keys=9 changed=0 picture=no {program}/10.cfg\n",
         kSet2Warnings + "redazo-cli: {program}/4.cfg: Is a directory\n" +
             Warnings(10, {"section [Keyboard_Slew]" + kNotControls}),
         unchanged},
        {"list, sets that a switch refuses",
         [](SampleTree& t) {
             WriteBytes(t.Set(5), std::string("\xFF\xFE[\0K\0]\0", 8));
             WriteBytes(t.Set(6), std::string("[KEYBOARD_MAIN]\r\nA=\0\r\n", 22));
         },
         {"list"},
         1,
         "1 sections=1 keys=1 changed=3 picture=no {program}/1.cfg\n"
         "2 sections=2 keys=7 changed=8 picture=yes {program}/2.cfg\n",
         kSet2Warnings +
             "redazo-cli: set 5 cannot be applied: {program}/5.cfg: not a text settings file "
             "(UTF-16)\n"
             "redazo-cli: set 6 cannot be applied: {program}/6.cfg: not a text settings file "
             "(holds NUL bytes)\n",
         unchanged},
        {"list without fs9.cfg",
         noSettings,
         {"list"},
         1,
         "",
         "redazo-cli: {settings}: No such file or directory\n",
         unchanged},

        {"check", asIs, {"check"}, 1, "set 1: ok\nset 2: " + kSet2Line + "\n", "", unchanged},
        {"check, every set applies in full",
         [](SampleTree& t) { fs::remove(FsPath(t.Set(2))); },
         {"check"},
         0,
         "set 1: ok\n",
         "",
         unchanged},
        {"check, sets that cannot be read or applied",
         [](SampleTree& t) {
             fs::create_directory(FsPath(t.Set(4)));
             WriteBytes(t.Set(5), std::string("\xFF\xFE[\0K\0]\0", 8));
         },
         {"check"},
         1,
         "set 1: ok\nset 2: " + kSet2Line +
             "\n"
             "set 4: cannot be applied: {program}/4.cfg: Is a directory\n"
             "set 5: cannot be applied: {program}/5.cfg: not a text settings file (UTF-16)\n",
         "",
         unchanged},
        {"check of a settings file that cannot be rewritten",
         [](SampleTree& t) { WriteBytes(t.Settings(), std::string("[IO]\r\nA=\0\r\n", 10)); },
         {"check"},
         1,
         "set 1: cannot be applied: {settings}: not a text settings file (holds NUL bytes)\n"
         "set 2: cannot be applied: {settings}: not a text settings file (holds NUL bytes)\n",
         "",
         unchanged},
        {"check without fs9.cfg",
         noSettings,
         {"check"},
         1,
         "",
         "redazo-cli: {settings}: No such file or directory\n",
         unchanged},
        {"check without any set",
         [](SampleTree& t) {
             fs::remove(FsPath(t.Set(1)));
             fs::remove(FsPath(t.Set(2)));
         },
         {"check"},
         1,
         "",
         "redazo-cli: no control sets in {program} (1.cfg to 10.cfg)\n",
         unchanged},

        {"diff", asIs, {"diff", "2"}, 0, kDiff2, kSet2Warnings, unchanged},
        {"diff --exit-code, a change",
         asIs,
         {"diff", "2", "--exit-code"},
         1,
         kDiff2,
         kSet2Warnings,
         unchanged},
        {"diff --exit-code, no change",
         [](SampleTree& t) { WriteBytes(t.Set(1), kSettings); },
         {"--exit-code", "diff", "1"},
         0,
         "",
         Warnings(1, {"section [Keyboard_Slew]" + kNotControls}),
         unchanged},
        {"diff, only the probe key would change",
         [](SampleTree& t) {
             WriteBytes(t.Settings(), "[IO]\r\nTEST=false\r\n");
             WriteBytes(t.Set(3), "[IO]\r\nTEST=set\r\n");
         },
         {"diff", "3"},
         0,
         "--- {settings} (now)\n+++ {settings} (with set 3)\n@@ -1,2 +1,2 @@ [IO]\n [IO]\n"
         "-TEST=false\n+TEST=Done\n",
         Warnings(3, {kNoneChanged}),
         unchanged},
        {"diff of a missing set",
         asIs,
         {"diff", "7"},
         1,
         "",
         "redazo-cli: {program}/7.cfg: No such file or directory\n",
         unchanged},
        {"diff --exit-code of a missing set",
         asIs,
         {"diff", "7", "--exit-code"},
         2,
         "",
         "redazo-cli: {program}/7.cfg: No such file or directory\n",
         unchanged},
        {"diff of a settings file that cannot be rewritten",
         [](SampleTree& t) { WriteBytes(t.Settings(), std::string("[IO]\r\nA=\0\r\n", 10)); },
         {"diff", "2"},
         1,
         "",
         "redazo-cli: set 2 cannot be applied: {settings}: ...",
         unchanged},
        {"diff of a set in UTF-16, which the switch refuses",
         [](SampleTree& t) { WriteBytes(t.Set(2), std::string("\xFF\xFE[\0K\0]\0", 8)); },
         {"diff", "2"},
         1,
         "",
         "redazo-cli: set 2 cannot be applied: {program}/2.cfg: ...",
         unchanged},
        {"diff with the registry value unreadable",
         badRegistry,
         {"diff", "2"},
         1,
         "",
         appDataError,
         unchanged},

        {"apply",
         asIs,
         {"apply", "2"},
         0,
         kApplied2,
         kSet2Warnings,
         [](const SampleTree& t) {
             EXPECT_EQ(ReadBytes(t.Settings()), kExpectedAfterSet2);
             EXPECT_EQ(ReadBytes(t.Backup()), kSettings);
             EXPECT_EQ(ReadBytes(t.Splash()), "BM two");
             EXPECT_EQ(ReadBytes(t.OriginalSplash()), "BM splash");
         }},
        {"apply over a kept original",
         [](SampleTree& t) {
             WriteBytes(t.Splash(), "BM one");
             WriteBytes(t.OriginalSplash(), "BM splash");
         },
         {"apply", "2"},
         0,
         "backup: {backup}\napplied: {program}/2.cfg -> {settings}\n"
         "splash: {program}/2.bmp -> {splash}\n",
         kSet2Warnings,
         [](const SampleTree& t) {
             EXPECT_EQ(ReadBytes(t.Splash()), "BM two");
             EXPECT_EQ(ReadBytes(t.OriginalSplash()), "BM splash");
         }},
        {"apply a set without picture, over an old backup",
         oldBackup,
         {"apply", "1"},
         0,
         "backup: {backup}\napplied: {program}/1.cfg -> {settings}\n",
         "",
         [](const SampleTree& t) {
             EXPECT_NE(ReadBytes(t.Settings()).find("[KEYBOARD_MAIN]\r\nA=NONE\r\n\r\n"),
                       std::string::npos);
             EXPECT_EQ(ReadBytes(t.Backup()), kSettings);
             EXPECT_EQ(ReadBytes(t.Splash()), "BM splash");
         }},
        {"apply to a read-only fs9.cfg",
         readOnlySettings,
         {"apply", "2"},
         1,
         "",
         "redazo-cli: set 2 not applied: {settings}: read-only\n",
         [](const SampleTree& t) {
             EXPECT_EQ(ReadBytes(t.Settings()), kSettings);
             EXPECT_EQ(ReadBytes(t.Backup()), kSettings);
         }},
        {"apply when the backup cannot be made",
         backupFolder,
         {"apply", "2"},
         1,
         "",
         "redazo-cli: cannot make the backup: {backup}: Is a directory; nothing was changed "
         "(--without-backup goes on without it)\n",
         unchanged},
        {"apply --without-backup when the backup cannot be made",
         backupFolder,
         {"apply", "2", "--without-backup"},
         0,
         "applied: {program}/2.cfg -> {settings}\nkept: {splash} -> {original}\n"
         "splash: {program}/2.bmp -> {splash}\n",
         "redazo-cli: warning: no backup was made: {backup}: Is a directory\n" + kSet2Warnings,
         [](const SampleTree& t) {
             EXPECT_EQ(ReadBytes(t.Settings()), kExpectedAfterSet2);
             EXPECT_TRUE(fs::is_directory(FsPath(t.Backup())));
         }},
        {"apply without fs9.cfg",
         noSettings,
         {"apply", "2", "--without-backup"},
         1,
         "",
         "redazo-cli: {settings}: No such file or directory\n",
         unchanged},
        {"apply a missing set",
         asIs,
         {"apply", "7"},
         1,
         "",
         "redazo-cli: {program}/7.cfg: No such file or directory\n",
         unchanged},
        {"apply with a read-only splash picture",
         [](SampleTree& t) { MakeReadOnly(t.Splash()); },
         {"apply", "2"},
         0,
         "backup: {backup}\napplied: {program}/2.cfg -> {settings}\n"
         "kept: {splash} -> {original}\n",
         kSet2Warnings + "redazo-cli: warning: the splash picture {splash} could not be replaced\n",
         [](const SampleTree& t) {
             EXPECT_EQ(ReadBytes(t.Settings()), kExpectedAfterSet2);
             EXPECT_EQ(ReadBytes(t.Splash()), "BM splash");
         }},
        {"apply with the registry value unreadable",
         badRegistry,
         {"apply", "2"},
         1,
         "",
         appDataError,
         unchanged},

        {"restore",
         oldBackup,
         {"restore"},
         0,
         "swapped: {settings} <-> {backup}\n",
         "",
         [](const SampleTree& t) {
             EXPECT_EQ(ReadBytes(t.Settings()), "old backup");
             EXPECT_EQ(ReadBytes(t.Backup()), kSettings);
         }},
        {"restore without a backup",
         asIs,
         {"restore"},
         1,
         "",
         "redazo-cli: cannot restore: {backup}: No such file or directory\n",
         unchanged},
        {"restore to a read-only fs9.cfg",
         [](SampleTree& t) {
             WriteBytes(t.Backup(), "old backup");
             MakeReadOnly(t.Settings());
         },
         {"restore"},
         1,
         "",
         "redazo-cli: cannot restore: {settings}: read-only\n",
         unchanged},

        {"save a new set",
         asIs,
         {"save", "3"},
         0,
         "saved: {settings} -> {program}/3.cfg\n",
         "",
         [](const SampleTree& t) {
             EXPECT_EQ(ReadBytes(t.Set(3)), fixtures::kSavedSettings);
             ExpectMode(t.Set(3), 0644);
             EXPECT_EQ(ReadBytes(t.Settings()), kSettings);
         }},
        {"save over an existing set",
         asIs,
         {"save", "1"},
         1,
         "",
         "redazo-cli: {program}/1.cfg already exists; --force replaces it and shows what "
         "changes\n",
         unchanged},
        {"save --force over an existing set, showing what changes",
         [](SampleTree& t) { SetMode(t.Set(1), 0600); },
         {"save", "--force", "1"},
         0,
         "--- {program}/1.cfg (before)\n"
         "+++ {program}/1.cfg (saved from {settings})\n"
         "@@ -1,2 +1,17 @@ [KEYBOARD_MAIN]\n"
         "+[CONTROLS]\n"
         "+Controls_Default=Standard\n"
         "+Controls_Current=Standard\n"
         "+\n"
         "+[JOYSTICK_MODULE]\n"
         "+joysticks_enabled=1\n"
         "+\n"
         " [KEYBOARD_MAIN]\n"
         "-A=NONE\n"
         "+A=STROBES_TOGGLE,STROBES_TOGGLE\n"
         "+B=KOHLSMAN_SET,KOHLSMAN_SET\n"
         "+C=NONE\n"
         "+\n"
         "+[JOYSTICK_MAIN.0]\n"
         "+BUTTON_DOWN_00=BRAKES,BRAKES\n"
         "+AXIS_EVENT_00=AXIS_AILERONS_SET\n"
         "+AXIS_SCALE_00=64\n"
         "+\n"
         "saved: {settings} -> {program}/1.cfg\n",
         "",
         [](const SampleTree& t) {
             EXPECT_EQ(ReadBytes(t.Set(1)), fixtures::kSavedSettings);
             ExpectMode(t.Set(1), 0600);  // a replaced set keeps its mode
         }},
        {"save --force over a read-only set",
         [](SampleTree& t) { MakeReadOnly(t.Set(1)); },
         {"save", "1", "--force"},
         1,
         "",
         "redazo-cli: set 1 not saved: {program}/1.cfg: read-only\n",
         unchanged},
        {"save --force over a folder",
         [](SampleTree& t) { fs::create_directory(FsPath(t.Set(4))); },
         {"save", "4", "--force"},
         1,
         "",
         "redazo-cli: set 4 not saved: {program}/4.cfg: Is a directory\n",
         unchanged},
        {"save without fs9.cfg",
         noSettings,
         {"save", "3"},
         1,
         "",
         "redazo-cli: {settings}: No such file or directory\n",
         unchanged},
        {"save from fs9.cfg without controls sections",
         [](SampleTree& t) {
             WriteBytes(t.Settings(), "[MAIN]\r\nx=1\r\n[Keyboard_Slew]\r\nX=1\r\n");
         },
         {"save", "3"},
         1,
         "",
         "redazo-cli: set 3 not saved: {settings} has no controls sections (names beginning "
         "with JOYSTICK, KEYBOARD or CONTROLS)\n",
         unchanged},
        {"save from fs9.cfg in UTF-16, which a switch refuses",
         [](SampleTree& t) {
             WriteBytes(t.Settings(), std::string("\xFF\xFE[\0J\0O\0Y\0]\0", 12));
         },
         {"save", "3"},
         1,
         "",
         "redazo-cli: set 3 not saved: {settings}: not a text settings file (UTF-16)\n",
         unchanged},
        {"save from fs9.cfg with NUL bytes",
         [](SampleTree& t) {
             WriteBytes(t.Settings(), std::string("[KEYBOARD_MAIN]\r\nA=\0\r\n", 22));
         },
         {"save", "3"},
         1,
         "",
         "redazo-cli: set 3 not saved: {settings}: not a text settings file (holds NUL bytes)\n",
         unchanged},
        {"save without the program folder",
         [](SampleTree& t) { fs::remove_all(FsPath(t.ProgramDir())); },
         {"save", "3"},
         1,
         "",
         "redazo-cli: set 3 not saved: the folder {program} does not exist\n",
         unchanged},
        {"save with the registry value unreadable",
         badRegistry,
         {"save", "3"},
         1,
         "",
         appDataError,
         unchanged},

        {"usage error",
         asIs,
         {"apply"},
         2,
         "",
         "redazo-cli: apply needs a set number, 1 to 10\n" + cli::UsageLine() + "\n",
         unchanged},
        {"usage error of check",
         asIs,
         {"check", "2"},
         2,
         "",
         "redazo-cli: unexpected argument '2'\n" + cli::UsageLine() + "\n",
         unchanged},
        {"usage error before anything is looked at",
         badRegistry,
         {"restore", "--launch"},
         2,
         "",
         "redazo-cli: option --launch is not for restore\n" + cli::UsageLine() + "\n",
         unchanged},
        {"version", asIs, {"--version"}, 0, "redazo-cli 1.1\n", "", unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CliFixture f;
        c.arrange(f.tree);
        const auto before = f.Files();

        const CliResult result = f.Run(c.command);

        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.out, f.Expand(c.out));
        ExpectErr(result.err, f.Expand(c.err));
        if (c.check) {
            c.check(f.tree);
        } else {
            EXPECT_EQ(f.Files(), before);
        }
    }
}

// A set that a switch would not apply in full is named, with what it leaves
// out, by apply, diff and list as warnings and by check as the set's line; the
// switch's rule stays: what it leaves out is not written into fs9.cfg.
TEST(Commands, SetsThatWillNotApplyInFullAreNamed) {
    struct Case {
        const char* what;
        std::optional<std::string> set;  // 3.cfg; none: made by `save 3` of fs9.cfg
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"a section for a device that fs9.cfg lacks",
         "[JOYSTICK_MAIN.0]\r\nAXIS_EVENT_00=AXIS_ELEVATOR_SET\r\n\r\n"
         "[JOYSTICK_PEDALS.1]\r\nAXIS_EVENT_00=AXIS_RUDDER_SET\r\n",
         {"section [JOYSTICK_PEDALS.1]" + kMissing}},
        {"an empty set", "", {kNoneChanged}},
        {"lower-case sections only",
         "[keyboard_main]\nA=BRAKES\n\n[Joystick_Main.0]\nBUTTON_DOWN_00=GEAR_TOGGLE\n",
         {"section [keyboard_main]" + kNotControls, "section [Joystick_Main.0]" + kNotControls,
          kNoneChanged}},
        {"other sections only", "[DISPLAY]\nTextureMaxLoad=1\n[IO]\nTEST=set\n", {kNoneChanged}},
        {"a set that fits", CliFixture::kSet1, {}},
        {"a set saved from fs9.cfg", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CliFixture f;
        fs::remove(FsPath(f.tree.Set(1)));
        fs::remove(FsPath(f.tree.Set(2)));
        if (c.set) {
            WriteBytes(f.tree.Set(3), *c.set);
        } else {
            ASSERT_EQ(f.Run({"save", "3"}).status, 0);
        }
        const std::string warnings = Warnings(3, c.problems);
        std::string line;
        for (const std::string& problem : c.problems) {
            line += (line.empty() ? "" : "; ") + problem;
        }

        const CliResult check = f.Run({"check"});
        EXPECT_EQ(check.status, c.problems.empty() ? 0 : 1);
        EXPECT_EQ(check.out, "set 3: " + (c.problems.empty() ? "ok" : line) + "\n");
        EXPECT_EQ(check.err, "");
        for (const char* command : {"list", "diff"}) {
            std::vector<std::string> arguments = {command};
            if (arguments[0] == "diff") {
                arguments.push_back("3");
            }
            const CliResult result = f.Run(arguments);
            EXPECT_EQ(result.status, 0) << command;
            EXPECT_EQ(result.err, warnings) << command;
        }

        const CliResult apply = f.Run({"apply", "3"});
        EXPECT_EQ(apply.status, 0);
        EXPECT_EQ(apply.out,
                  f.Expand("backup: {backup}\napplied: {program}/3.cfg -> {settings}\n"));
        EXPECT_EQ(apply.err, warnings);
        const std::string settings = ReadBytes(f.tree.Settings());
        EXPECT_EQ(settings.find("PEDALS"), std::string::npos)
            << "a section fs9.cfg lacks was added";
        if (c.problems.size() > 0 && c.problems.back() == kNoneChanged) {
            EXPECT_EQ(settings, kSettings);
        }
    }
}

TEST(Commands, HelpGoesToStandardOutput) {
    const CliResult result = RunCli({"list", "--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, cli::HelpText());
    EXPECT_EQ(result.err, "");
}
