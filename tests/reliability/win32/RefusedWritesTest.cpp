#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ReadOnly.h"
#include "platform/FsPath.h"
#include "reliability/win32/SwitchInChild.h"
#include "switcher/Fixtures.h"
#include "win32/HeldOpen.h"

// A switch on a full disk, in a folder that takes no new file, on a read-only
// settings file, and on a settings file that the simulator holds open: the
// result is exactly what the switch promises (false when the backup was
// declined, the probe failed or the new settings could not be written; true
// otherwise, also when only the splash picture could not be copied), and
// whatever failed is left as it was. Windows refuses no write to root-like
// users by folder permissions under Wine, so the full disk and the refusing
// folder come from the platform's test hook; the read-only attribute and a
// file held open without sharing are the system's own refusals.

namespace fs = std::filesystem;

namespace {

using switcher::Answer;

// Set 2 with a long value, so that the saved settings file is much larger than
// the one before.
const std::string kLongValue(20000, 'x');
const std::string kSet = "[JOYSTICK_MAIN.0]\r\nAXIS_EVENT_00=" + kLongValue + "\r\n";
const std::string kOldBackup = "[MAIN]\r\nolder backup\r\n";
const std::string kOldSplash(70000, 'o');
const std::string kPicture(60000, 'p');

enum class Held { No, SharingReading, SharingNothing };

struct Case {
    const char* what;
    Answer answer;
    RefusedWrites refused;
    bool readOnlySettings;
    Held held;  // fs9.cfg held open by another program while the switch runs
    bool result;
    int questions;
    bool settingsChanged;  // holds the complete result; else as before
    bool backupMade;       // a copy of fs9.cfg; else the old backup
    bool splashCopied;
    bool originalKept;  // the old splash picture copied beside it
};

void Lay(const SampleTree& tree) {
    WriteBytes(tree.Settings(), fixtures::kSettings);
    WriteBytes(tree.Set(2), kSet);
    WriteBytes(tree.Backup(), kOldBackup);
    WriteBytes(tree.Splash(), kOldSplash);
    WriteBytes(tree.Picture(2), kPicture);
}

}  // namespace

TEST(RefusedWrites, FailOrSucceedAsPromisedAndLeaveWhatFailedUnchanged) {
    std::string complete;
    {
        SampleTree tree;
        Lay(tree);
        const SwitchOutcome outcome = SwitchInChild(tree, 2, Answer::No);
        ASSERT_TRUE(outcome.finished) << outcome.trouble;
        ASSERT_TRUE(outcome.result) << outcome.failure;
        complete = ReadBytes(tree.Settings());
        ASSERT_GT(complete.size(), fixtures::kSettings.size() + 10000);
    }

    const Case cases[] = {
        {"full disk, backup declined", Answer::No, FullDiskFrom(1), false, Held::No, false, 1,
         false, false, false, false},
        {"full disk, going on without backup", Answer::Yes, FullDiskFrom(1), false, Held::No, false,
         1, false, false, false, false},
        // Room for the backup and the probe, not for the new settings.
        {"full disk at the save", Answer::No, FullDiskFrom(4), false, Held::No, false, 0, false,
         true, false, false},
        // Room for everything but the splash picture's original: the splash stays.
        {"full disk at the original's copy", Answer::No, FullDiskFrom(5), false, Held::No, true, 0,
         true, true, false, false},
        // Room for everything but the splash picture, which is a nicety.
        {"full disk at the splash copy", Answer::No, FullDiskFrom(6), false, Held::No, true, 0,
         true, true, false, true},
        {"read-only settings file",
         Answer::No,
         {},
         true,
         Held::No,
         false,
         0,
         false,
         true,
         false,
         false},
        {"folders take no new file, backup declined", Answer::No, RefusingFolders(), false,
         Held::No, false, 1, false, false, false, false},
        {"folders take no new file, going on", Answer::Yes, RefusingFolders(), false, Held::No,
         false, 1, false, false, false, false},
        // The simulator reads fs9.cfg and lets others read it, but not replace it.
        {"settings file held open, reading shared",
         Answer::No,
         {},
         false,
         Held::SharingReading,
         false,
         0,
         false,
         true,
         false,
         false},
        {"settings file held open, nothing shared",
         Answer::No,
         {},
         false,
         Held::SharingNothing,
         false,
         1,
         false,
         false,
         false,
         false},
        {"settings file held open, nothing shared, going on",
         Answer::Yes,
         {},
         false,
         Held::SharingNothing,
         false,
         1,
         false,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SampleTree tree;
        Lay(tree);
        if (c.readOnlySettings) {
            MakeReadOnly(tree.Settings());
        }
        SwitchOutcome outcome;
        {
            std::unique_ptr<HeldOpen> held;
            if (c.held != Held::No) {
                held = std::make_unique<HeldOpen>(
                    tree.Settings(), c.held == Held::SharingReading ? FILE_SHARE_READ : 0);
                ASSERT_TRUE(held->held());
            }
            outcome = SwitchInChild(tree, 2, c.answer, c.refused);
        }
        ASSERT_TRUE(outcome.finished) << outcome.trouble;
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.questions, c.questions);
        EXPECT_EQ(outcome.failure.empty(), c.result && c.questions == 0) << outcome.failure;

        // Compared whole, not printed: the files are long.
        EXPECT_TRUE(ReadBytes(tree.Settings()) ==
                    (c.settingsChanged ? complete : fixtures::kSettings));
        EXPECT_EQ(ReadBytes(tree.Backup()), c.backupMade ? fixtures::kSettings : kOldBackup);
        EXPECT_TRUE(ReadBytes(tree.Splash()) == (c.splashCopied ? kPicture : kOldSplash));
        EXPECT_EQ(fs::exists(platform::FsPath(tree.OriginalSplash())), c.originalKept);
        if (c.originalKept) {
            EXPECT_TRUE(ReadBytes(tree.OriginalSplash()) == kOldSplash);
        }
        EXPECT_EQ(IsReadOnly(tree.Settings()), c.readOnlySettings);
        EXPECT_FALSE(IsReadOnly(tree.Backup()));
        for (const std::string& folder : {tree.SettingsDir(), tree.ProgramDir(),
                                          switcher::InFolder(tree.SimulatorDir(), "Uires")}) {
            for (const auto& entry : fs::directory_iterator(platform::FsPath(folder))) {
                EXPECT_EQ(platform::Utf8Path(entry.path().filename()).find(".redazo-"),
                          std::string::npos)
                    << platform::Utf8Path(entry.path());
            }
        }
    }
}

// What the window tells behind the details button of its failure box: the file that
// failed, the kind of reason, and the system's error, named as the pilot can look it up:
// a read-only file as Windows itself refuses it, a file in use with the sharing violation.
TEST(RefusedWrites, TheDetailsNameTheFileAndTheError) {
    struct Case {
        const char* what;
        bool readOnlySettings;
        bool setHeld;       // 2.cfg held open without sharing
        bool settingsHeld;  // fs9.cfg held open, reading shared
        std::function<std::string(const SampleTree&)> file;
        switcher::FailureKind kind;
        const char* error;
    };
    const Case cases[] = {
        {"read-only settings file", true, false, false,
         [](const SampleTree& t) { return t.Settings(); }, switcher::FailureKind::ReadOnly,
         "ERROR_ACCESS_DENIED, 5"},
        {"settings file held open by the simulator", false, false, true,
         [](const SampleTree& t) { return t.Settings(); }, switcher::FailureKind::InUse,
         "ERROR_SHARING_VIOLATION, 32"},
        {"control set held open without sharing", false, true, false,
         [](const SampleTree& t) { return t.Set(2); }, switcher::FailureKind::InUse,
         "ERROR_SHARING_VIOLATION, 32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SampleTree tree;
        WriteBytes(tree.Settings(), fixtures::kSettings);
        WriteBytes(tree.Set(2), fixtures::kSet2);
        if (c.readOnlySettings) {
            MakeReadOnly(tree.Settings());
        }
        SwitchOutcome outcome;
        {
            std::unique_ptr<HeldOpen> held;
            if (c.setHeld || c.settingsHeld) {
                held = std::make_unique<HeldOpen>(c.setHeld ? tree.Set(2) : tree.Settings(),
                                                  c.setHeld ? 0 : FILE_SHARE_READ);
                ASSERT_TRUE(held->held());
            }
            outcome = SwitchInChild(tree, 2, Answer::Yes);
        }
        ASSERT_TRUE(outcome.finished) << outcome.trouble;
        EXPECT_FALSE(outcome.result);
        ASSERT_TRUE(outcome.cause) << outcome.failure;
        EXPECT_EQ(outcome.cause->file, c.file(tree));
        EXPECT_EQ(outcome.cause->kind, c.kind) << outcome.failure;
        EXPECT_EQ(outcome.cause->systemError, c.error);
    }
}
