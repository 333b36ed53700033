#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "posix/Unprivileged.h"
#include "reliability/posix/SwitchInChild.h"
#include "switcher/Fixtures.h"

// A switch on a full disk, on a read-only settings file or folder, and on a
// settings file that is a symbolic link: the result is exactly what the switch
// promises (false when the backup was declined, the probe failed or the new
// settings could not be written; true otherwise, also when only the splash
// picture could not be copied), and whatever failed is left as it was.

namespace fs = std::filesystem;

namespace {

using switcher::Answer;

// Set 2 with a long value, so that the saved settings file is much larger than
// the one before: a limit can let the backup and the probe through and stop the
// save.
const std::string kLongValue(20000, 'x');
const std::string kSet = "[JOYSTICK_MAIN.0]\r\nAXIS_EVENT_00=" + kLongValue + "\r\n";
const std::string kOldBackup = "[MAIN]\r\nolder backup\r\n";
const std::string kOldSplash(50000, 'o');
const std::string kPicture(60000, 'p');

enum class Link { None, ToWritable, ToReadOnly, ToReadOnlyFolder };

struct Case {
    const char* what;
    Answer answer;
    rlim_t fileSizeLimit;  // 0: none
    mode_t settingsMode;   // of fs9.cfg or the link's target
    bool readOnlyFolder;   // settings folder 0555, switch as nobody
    Link link;
    bool result;
    int questions;
    bool settingsChanged;  // holds the complete result; else as before
    bool backupMade;       // a copy of fs9.cfg; else the old backup
    bool splashCopied;
    bool originalKept;  // the old splash picture copied beside it
};

// fs9.cfg, or the file its link names.
std::string SettingsTarget(const SampleTree& tree, Link link) {
    return link == Link::None ? tree.Settings() : tree.dir / "elsewhere/real.cfg";
}

void Lay(const SampleTree& tree, const Case& c) {
    const std::string target = SettingsTarget(tree, c.link);
    WriteBytes(target, fixtures::kSettings);
    if (c.link != Link::None) {
        fs::create_symlink(target, tree.Settings());
    }
    WriteBytes(tree.Set(2), kSet);
    WriteBytes(tree.Backup(), kOldBackup);
    WriteBytes(tree.Splash(), kOldSplash);
    WriteBytes(tree.Picture(2), kPicture);
    chmod(target.c_str(), c.settingsMode);
    if (c.readOnlyFolder || c.link == Link::ToReadOnlyFolder) {
        GiveToNobody(tree.dir.path());
        chmod(fs::path(target).parent_path().c_str(), 0555);
    }
}

}  // namespace

TEST(RefusedWrites, FailOrSucceedAsPromisedAndLeaveWhatFailedUnchanged) {
    const size_t before = fixtures::kSettings.size();
    // What fs9.cfg holds after the switch runs through.
    std::string complete;
    {
        SampleTree tree;
        Lay(tree, {"", Answer::No, 0, 0644, false, Link::None, true, 0, true, true, true, true});
        ASSERT_TRUE(SwitchInChild(tree, 2, Answer::No).result);
        complete = ReadBytes(tree.Settings());
        ASSERT_GT(complete.size(), before + 10000);
    }

    const Case cases[] = {
        // The disk is full from the first byte of the backup on.
        {"full disk, backup declined", Answer::No, before / 2, 0644, false, Link::None, false, 1,
         false, false, false, false},
        {"full disk, going on without backup", Answer::Yes, before / 2, 0644, false, Link::None,
         false, 1, false, false, false, false},
        // Room for the backup and the probe, not for the new settings.
        {"full disk at the save", Answer::No, before + 100, 0644, false, Link::None, false, 0,
         false, true, false, false},
        // Room for everything but the splash picture's original: the splash stays.
        {"full disk at the original's copy", Answer::No, kOldSplash.size() - 1, 0644, false,
         Link::None, true, 0, true, true, false, false},
        // Room for everything but the splash picture, which is a nicety.
        {"full disk at the splash copy", Answer::No, kPicture.size() - 1, 0644, false, Link::None,
         true, 0, true, true, false, true},
        {"read-only settings file", Answer::No, 0, 0444, false, Link::None, false, 0, false, true,
         false, false},
        {"read-only folder, backup declined", Answer::No, 0, 0644, true, Link::None, false, 1,
         false, false, false, false},
        {"read-only folder, going on", Answer::Yes, 0, 0644, true, Link::None, false, 1, false,
         false, false, false},
        {"link to a writable file", Answer::No, 0, 0644, false, Link::ToWritable, true, 0, true,
         true, true, true},
        {"link to a read-only file", Answer::No, 0, 0444, false, Link::ToReadOnly, false, 0, false,
         true, false, false},
        {"link into a read-only folder", Answer::No, 0, 0644, false, Link::ToReadOnlyFolder, false,
         0, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SampleTree tree;
        Lay(tree, c);
        const bool asNobody = c.readOnlyFolder || c.link == Link::ToReadOnlyFolder;
        const SwitchOutcome outcome = SwitchInChild(
            tree, 2, c.answer,
            [&] {
                return (!asNobody || DropToNobody()) &&
                       (c.fileSizeLimit == 0 || LimitFileSize(c.fileSizeLimit));
            },
            asNobody);
        if (outcome.skipped) {
            GTEST_SKIP() << outcome.trouble;
        }
        ASSERT_TRUE(outcome.finished) << outcome.trouble;
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.questions, c.questions);
        EXPECT_EQ(outcome.failure.empty(), c.result && c.questions == 0) << outcome.failure;

        const std::string target = SettingsTarget(tree, c.link);
        // Compared whole, not printed: the files are long.
        EXPECT_TRUE(ReadBytes(target) == (c.settingsChanged ? complete : fixtures::kSettings));
        EXPECT_EQ(ReadBytes(tree.Backup()), c.backupMade ? fixtures::kSettings : kOldBackup);
        EXPECT_TRUE(ReadBytes(tree.Splash()) == (c.splashCopied ? kPicture : kOldSplash));
        EXPECT_EQ(fs::exists(tree.OriginalSplash()), c.originalKept);
        if (c.originalKept) {
            EXPECT_TRUE(ReadBytes(tree.OriginalSplash()) == kOldSplash);
        }
        if (c.link != Link::None) {
            EXPECT_TRUE(fs::is_symlink(tree.Settings()));
        }
        struct stat st;
        ASSERT_EQ(stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.settingsMode);
        for (const auto& entry : fs::directory_iterator(fs::path(target).parent_path())) {
            EXPECT_EQ(entry.path().filename().string().find(".redazo-"), std::string::npos)
                << entry.path();
        }
    }
}

// What the window tells behind the details button of its failure box: the file that
// failed, the kind of reason, and the system's error, named as the pilot can look it up.
TEST(RefusedWrites, TheDetailsNameTheFileAndTheError) {
    struct Case {
        const char* what;
        std::function<void(const SampleTree&)> arrange;
        bool asNobody;
        std::function<std::string(const SampleTree&)> file;
        switcher::FailureKind kind;
        const char* error;
    };
    const Case cases[] = {
        {"read-only settings file", [](const SampleTree& t) { chmod(t.Settings().c_str(), 0444); },
         false, [](const SampleTree& t) { return t.Settings(); }, switcher::FailureKind::ReadOnly,
         "EACCES"},
        {"read-only settings folder",
         [](const SampleTree& t) {
             GiveToNobody(t.dir.path());
             chmod(t.SettingsDir().c_str(), 0555);
         },
         true, [](const SampleTree& t) { return t.Settings(); },
         switcher::FailureKind::AccessDenied, "EACCES"},
        {"control set the user cannot read",
         [](const SampleTree& t) {
             GiveToNobody(t.dir.path());
             chown(t.Set(2).c_str(), 0, 0);
             chmod(t.Set(2).c_str(), 0600);
         },
         true, [](const SampleTree& t) { return t.Set(2); }, switcher::FailureKind::AccessDenied,
         "EACCES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SampleTree tree;
        WriteBytes(tree.Settings(), fixtures::kSettings);
        WriteBytes(tree.Set(2), fixtures::kSet2);
        c.arrange(tree);
        const SwitchOutcome outcome = SwitchInChild(
            tree, 2, Answer::Yes, [&] { return !c.asNobody || DropToNobody(); }, c.asNobody);
        if (outcome.skipped) {
            GTEST_SKIP() << outcome.trouble;
        }
        ASSERT_TRUE(outcome.finished) << outcome.trouble;
        EXPECT_FALSE(outcome.result);
        ASSERT_TRUE(outcome.cause) << outcome.failure;
        EXPECT_EQ(outcome.cause->file, c.file(tree));
        EXPECT_EQ(outcome.cause->kind, c.kind) << outcome.failure;
        EXPECT_EQ(outcome.cause->systemError, c.error);
    }
}
