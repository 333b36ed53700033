#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/FileIo.h"
#include "posix/Unprivileged.h"
#include "switcher/Fixtures.h"
#include "switcher/RecordingPrompter.h"
#include "switcher/SampleTree.h"
#include "switcher/Switcher.h"

namespace {

struct Fixture {
    Fixture() {
        WriteBytes(tree.Settings(), fixtures::kSettings);
        WriteBytes(tree.Set(1), "[KEYBOARD_MAIN]\r\nA=NONE\r\n");
        WriteBytes(tree.Set(2), fixtures::kSet2);
        prompter.Note(core.FormCreate());
    }
    SampleTree tree;
    RecordingPrompter prompter;
    switcher::Switcher core{prompter, tree.Environment()};
};

}  // namespace

// A folder the user may not write: the system itself refuses, for a user other than root.
TEST(ApplyControlSet, AReadOnlyFolderChangesNothing) {
    Fixture f;
    WriteBytes(f.tree.Backup(), "old backup");
    ASSERT_TRUE(GiveToNobody(f.tree.dir.path()));
    chmod(f.tree.SettingsDir().c_str(), 0555);

    for (switcher::Answer answer : {switcher::Answer::No, switcher::Answer::Yes}) {
        f.prompter.answer = answer;
        const UnprivilegedOutcome outcome = RunAsNobody([&] {
            const bool result = f.core.ApplyControlSet(2);
            return (result ? 1 : 0) + 2 * static_cast<int>(f.prompter.messages.size());
        });
        if (!outcome.ran) {
            GTEST_SKIP() << outcome.skipReason;
        }
        EXPECT_EQ(outcome.result, 2) << "false after one question";
        EXPECT_EQ(ReadBytes(f.tree.Settings()), fixtures::kSettings);
        EXPECT_EQ(ReadBytes(f.tree.Backup()), "old backup");
    }
}

// The simulator's folder under "Program Files" on Windows: the splash picture's folder
// takes no new file, so its original cannot be kept, and the splash is not replaced.
TEST(ApplyControlSet, AReadOnlySplashFolderLeavesTheSplashAndTheResult) {
    Fixture f;
    WriteBytes(f.tree.Splash(), "BM the simulator's own");
    WriteBytes(f.tree.Picture(2), "BM two");
    ASSERT_TRUE(GiveToNobody(f.tree.dir.path()));
    const std::string uires = std::filesystem::path(f.tree.Splash()).parent_path().string();
    chmod(uires.c_str(), 0555);

    const UnprivilegedOutcome outcome = RunAsNobody([&] {
        const bool result = f.core.ApplyControlSet(2);
        const platform::Status copy =
            platform::CopyToNewFile(f.tree.Splash(), f.tree.OriginalSplash());
        return (result ? 1 : 0) + (copy.error() == EACCES ? 2 : 0);
    });
    if (!outcome.ran) {
        GTEST_SKIP() << outcome.skipReason;
    }
    EXPECT_EQ(outcome.result, 3) << "true, and the original's copy refused with EACCES";
    EXPECT_EQ(ReadBytes(f.tree.Settings()), fixtures::kExpectedAfterSet2);
    EXPECT_EQ(ReadBytes(f.tree.Splash()), "BM the simulator's own");
    EXPECT_FALSE(std::filesystem::exists(f.tree.OriginalSplash()));
}
