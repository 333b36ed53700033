/*
 * Checks Switcher::ApplyControlSet against a sample tree of files. Each test fills the settings
 * file and the control sets through Fixture, runs a switch, then compares the bytes left in the
 * settings, backup and splash files and what the RecordingPrompter recorded. Refused writes are
 * staged with platform::SetTestHook: its callback gets each hook point and path and returns an
 * errno to refuse or 0 to let the write pass. Every test that sets a hook clears it with nullptr
 * right after the switch, so later tests never inherit it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "ReadOnly.h"
#include "platform/FsPath.h"
#include "platform/TestHook.h"
#include "switcher/Fixtures.h"
#include "switcher/Messages.h"
#include "switcher/RecordingPrompter.h"
#include "switcher/SampleTree.h"
#include "switcher/Switcher.h"

namespace fs = std::filesystem;

namespace {

using fixtures::kExpectedAfterSet2;
using fixtures::kSet2;
using fixtures::kSettings;

// Gives each use a fresh tree: the pilot's settings, a one-key set 1 and the realistic set 2.
// Members are declared tree, prompter, core, so core is built after the two objects it is given;
// reordering the declarations would build core from objects not yet constructed.
struct Fixture {
    Fixture() {
        WriteBytes(tree.Settings(), kSettings);
        WriteBytes(tree.Set(1), "[KEYBOARD_MAIN]\r\nA=NONE\r\n");
        WriteBytes(tree.Set(2), kSet2);
        // FormCreate runs here, before any test switches, and its result goes to the prompter's
        // Note instead of being checked.
        prompter.Note(core.FormCreate());
    }
    SampleTree tree;
    RecordingPrompter prompter;
    switcher::Switcher core{prompter, tree.Environment()};
};

}  // namespace

// Only KEYBOARD_MAIN and JOYSTICK_MAIN.0 differ between kSettings and kExpectedAfterSet2, and the
// backup holds the file as it was before the switch. A switch with a backup that can be made shows
// no box at all.
TEST(ApplyControlSet, ReplacesTheControlsSectionsTheSetHasAndNothingElse) {
    Fixture f;
    ASSERT_TRUE(f.core.ApplyControlSet(2));

    EXPECT_EQ(ReadBytes(f.tree.Settings()), kExpectedAfterSet2);
    EXPECT_EQ(ReadBytes(f.tree.Backup()), kSettings);
    EXPECT_TRUE(f.prompter.events.empty());
}

// Set 1 now holds kSettings itself, so switching to 2 and then to 1 must restore the settings byte
// for byte. The backup then holds the result of set 2, which shows that each switch backs up the
// file it finds.
TEST(ApplyControlSet, SwitchingBackAndForthLeavesNoTrace) {
    Fixture f;
    WriteBytes(f.tree.Set(1), kSettings);  // the pilot's own file saved as set 1
    ASSERT_TRUE(f.core.ApplyControlSet(2));
    ASSERT_TRUE(f.core.ApplyControlSet(1));
    EXPECT_EQ(ReadBytes(f.tree.Settings()), kSettings);
    EXPECT_EQ(ReadBytes(f.tree.Backup()), kExpectedAfterSet2);
}

// Each case starts from a new Fixture, stages files with arrange and sets the answer the prompter
// gives to any question. It then checks the return value, the count of boxes shown (every one must
// be the backup question) and the files left behind.
TEST(ApplyControlSet, HandlesTheEdgeCasesOfASwitch) {
    const std::string probed = "[IO]\r\nTEST=Done\r\n";
    struct Case {
        const char* what;
        int set;
        std::function<void(SampleTree&)> arrange;
        switcher::Answer answer;
        bool result;
        int questions;
        std::function<void(SampleTree&)> check;
    };
    const Case cases[] = {
        {"missing set: only backup and probe", 3, [](SampleTree&) {}, switcher::Answer::No, true, 0,
         [&](SampleTree& t) {
             // Set 3 does not exist, yet the result is true. The settings are unchanged and the
             // backup is still written from them.
             EXPECT_EQ(ReadBytes(t.Settings()), kSettings);
             EXPECT_EQ(ReadBytes(t.Backup()), kSettings);
         }},
        {"set without sections", 3, [](SampleTree& t) { WriteBytes(t.Set(3), "; nothing\n"); },
         switcher::Answer::No, true, 0,
         [&](SampleTree& t) { EXPECT_EQ(ReadBytes(t.Settings()), kSettings); }},
        {"missing settings, answer No", 2,
         [](SampleTree& t) {
             // With the settings removed no backup can be made, so the backup question is asked
             // once. The planted old backup shows that it is not overwritten.
             fs::remove(platform::FsPath(t.Settings()));
             WriteBytes(t.Backup(), "old backup");
         },
         switcher::Answer::No, false, 1,
         [&](SampleTree& t) {
             // Answer No stops the switch with false, and no settings file is created.
             EXPECT_FALSE(fs::exists(platform::FsPath(t.Settings())));
             EXPECT_EQ(ReadBytes(t.Backup()), "old backup");
         }},
        {"missing settings, answer Yes", 2,
         [](SampleTree& t) {
             fs::remove(platform::FsPath(t.Settings()));
             WriteBytes(t.Backup(), "old backup");
         },
         switcher::Answer::Yes, true, 1,
         [&](SampleTree& t) {
             // Answer Yes goes on without a backup. With no settings to merge into, the file
             // written holds only the probed [IO] section, and the old backup stays as it was.
             EXPECT_EQ(ReadBytes(t.Settings()), probed);
             EXPECT_EQ(ReadBytes(t.Backup()), "old backup");
         }},
        {"read-only settings", 2, [](SampleTree& t) { MakeReadOnly(t.Settings()); },
         switcher::Answer::No, false, 0,
         [&](SampleTree& t) {
             // A read-only settings file fails the switch without a question, yet the backup has
             // already been made from it.
             EXPECT_EQ(ReadBytes(t.Settings()), kSettings);
             EXPECT_EQ(ReadBytes(t.Backup()), kSettings);
         }},
        {"set 10 with its picture", 10,
         [](SampleTree& t) {
             // Set 10 checks a two-digit number: picture 1 is planted so that taking the wrong
             // picture for the number would show as "BM one" in the splash.
             WriteBytes(t.Set(10), "[KEYBOARD_MAIN]\r\nZ=TEN\r\n");
             WriteBytes(t.Picture(10), "BM ten");
             WriteBytes(t.Picture(1), "BM one");
             WriteBytes(t.Splash(), "BM splash");
         },
         switcher::Answer::No, true, 0,
         [](SampleTree& t) {
             // The replaced section must be followed by a blank line, as the sections of kSettings
             // are.
             EXPECT_NE(ReadBytes(t.Settings()).find("[KEYBOARD_MAIN]\r\nZ=TEN\r\n\r\n"),
                       std::string::npos);
             EXPECT_EQ(ReadBytes(t.Splash()), "BM ten");
         }},
        {"splash absent: the picture is not copied", 2,
         [](SampleTree& t) { WriteBytes(t.Picture(2), "BM two"); }, switcher::Answer::No, true, 0,
         [](SampleTree& t) { EXPECT_FALSE(fs::exists(platform::FsPath(t.Splash()))); }},
        {"set picture absent: the splash stays", 2,
         [](SampleTree& t) { WriteBytes(t.Splash(), "BM splash"); }, switcher::Answer::No, true, 0,
         [](SampleTree& t) {
             // With no picture for the set, the splash is left alone and no copy of the original
             // is made.
             EXPECT_EQ(ReadBytes(t.Splash()), "BM splash");
             EXPECT_FALSE(fs::exists(platform::FsPath(t.OriginalSplash())));
         }},
        {"read-only splash: ignored, still true", 2,
         [](SampleTree& t) {
             // A read-only splash cannot be replaced. The switch still returns true and the
             // settings are switched.
             WriteBytes(t.Splash(), "BM splash");
             WriteBytes(t.Picture(2), "BM two");
             MakeReadOnly(t.Splash());
         },
         switcher::Answer::No, true, 0,
         [](SampleTree& t) {
             EXPECT_EQ(ReadBytes(t.Splash()), "BM splash");
             EXPECT_EQ(ReadBytes(t.Settings()), kExpectedAfterSet2);
         }},
        {"set that exists but cannot be read", 3,
         [](SampleTree& t) { fs::create_directory(platform::FsPath(t.Set(3))); },
         switcher::Answer::No, false, 0,
         [&](SampleTree& t) { EXPECT_EQ(ReadBytes(t.Settings()), kSettings); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        c.arrange(f.tree);
        f.prompter.answer = c.answer;

        EXPECT_EQ(f.core.ApplyControlSet(c.set), c.result);

        // Any box shown in these cases must carry the backup question's title; counting them
        // checks that it was asked exactly as often as expected.
        EXPECT_EQ(static_cast<int>(f.prompter.messages.size()), c.questions);
        for (const auto& message : f.prompter.messages) {
            EXPECT_EQ(message.title, switcher::BackupQuestion().title);
        }
        c.check(f.tree);
    }
}

namespace {
// A global shared with RefuseTheSave. The test that uses it resets it to 0 before setting the
// hook.
int settingsRenames = 0;
// Refuses the third replacement of fs9.cfg: after the two probe writes, the save.
int RefuseTheSave(const char* point, const std::string& path) {
    // Any other hook point, or any other file, passes with 0.
    if (std::string(point) != "replace.before-rename" || !IsFileNamed(path, "fs9.cfg")) {
        return 0;
    }
    // Renames 1 and 2 pass, rename 3 gets ENOSPC, and any later rename passes again.
    return ++settingsRenames == 3 ? ENOSPC : 0;
}
}  // namespace

// The first switch copies the simulator's splash to OriginalSplash before putting picture 2 in its
// place.
TEST(ApplyControlSet, KeepsTheSimulatorsOwnSplashPictureBeforeReplacingIt) {
    Fixture f;
    WriteBytes(f.tree.Splash(), "BM the simulator's own");
    WriteBytes(f.tree.Picture(2), "BM two");
    WriteBytes(f.tree.Picture(1), "BM one");

    ASSERT_TRUE(f.core.ApplyControlSet(2));
    EXPECT_EQ(ReadBytes(f.tree.Splash()), "BM two");
    EXPECT_EQ(ReadBytes(f.tree.OriginalSplash()), "BM the simulator's own");

    // A later switch replaces the splash again, but never the kept original.
    ASSERT_TRUE(f.core.ApplyControlSet(1));
    // Picture 1 replaces the splash, while the kept copy still holds the first splash and not
    // picture 2.
    EXPECT_EQ(ReadBytes(f.tree.Splash()), "BM one");
    EXPECT_EQ(ReadBytes(f.tree.OriginalSplash()), "BM the simulator's own");
}

namespace {
// A folder that takes no copy of the splash picture (as a full or refusing one would),
// while it still takes the picture itself.
int RefuseTheOriginalsCopy(const char* point, const std::string& path) {
    // Only the temporary file for dlgsplash.original.bmp is refused, with EACCES; this hook lets
    // the splash's own replacement pass.
    return std::string(point) == "replace.tempfile-created" &&
                   IsFileNamed(path, "dlgsplash.original.bmp")
               ? EACCES
               : 0;
}
}  // namespace

// If the original cannot be kept, the splash is not replaced either. The switch still succeeds:
// the settings are switched and no box is shown.
TEST(ApplyControlSet, LeavesTheSplashAsItIsWhenItsOriginalCannotBeKept) {
    Fixture f;
    WriteBytes(f.tree.Splash(), "BM the simulator's own");
    WriteBytes(f.tree.Picture(2), "BM two");
    platform::SetTestHook(RefuseTheOriginalsCopy);
    const bool result = f.core.ApplyControlSet(2);
    platform::SetTestHook(nullptr);

    EXPECT_TRUE(result);
    EXPECT_EQ(ReadBytes(f.tree.Settings()), kExpectedAfterSet2);
    EXPECT_EQ(ReadBytes(f.tree.Splash()), "BM the simulator's own");
    EXPECT_FALSE(fs::exists(platform::FsPath(f.tree.OriginalSplash())));
    EXPECT_TRUE(f.prompter.events.empty());
}

// The third rename of fs9.cfg, the save, is refused with ENOSPC, so the result is false. The count
// of 3 shows that no rename was tried after the refusal. The settings still match kSettings, so
// the two probe writes before it left the file whole.
TEST(ApplyControlSet, ARefusedSaveLeavesTheProbedFileWhole) {
    Fixture f;
    settingsRenames = 0;
    platform::SetTestHook(RefuseTheSave);
    const bool result = f.core.ApplyControlSet(2);
    platform::SetTestHook(nullptr);

    EXPECT_FALSE(result);
    EXPECT_EQ(settingsRenames, 3);
    EXPECT_EQ(ReadBytes(f.tree.Settings()), kSettings);
    EXPECT_EQ(ReadBytes(f.tree.Backup()), kSettings);
}
