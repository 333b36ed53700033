#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Unprivileged.h"
#include "switcher/Fixtures.h"
#include "switcher/RecordingWindow.h"
#include "switcher/SampleTree.h"
#include "switcher/Switcher.h"

namespace {

struct Fixture {
    Fixture() {
        WriteBytes(tree.Settings(), fixtures::kSettings);
        WriteBytes(tree.Set(1), "[KEYBOARD_MAIN]\r\nA=NONE\r\n");
        WriteBytes(tree.Set(2), fixtures::kSet2);
        core.FormCreate();
    }
    SampleTree tree;
    RecordingWindow window;
    switcher::Switcher core{window, tree.Environment()};
};

}  // namespace

// A folder the user may not write: the system itself refuses, for a user other than root.
TEST(ApplyControlSet, AReadOnlyFolderChangesNothing) {
    Fixture f;
    WriteBytes(f.tree.Backup(), "old backup");
    ASSERT_TRUE(GiveToNobody(f.tree.dir.path()));
    chmod(f.tree.SettingsDir().c_str(), 0555);

    for (switcher::Answer answer : {switcher::Answer::No, switcher::Answer::Yes}) {
        f.window.answer = answer;
        const UnprivilegedOutcome outcome = RunAsNobody([&] {
            const bool result = f.core.ApplyControlSet(2);
            return (result ? 1 : 0) + 2 * static_cast<int>(f.window.messages.size());
        });
        if (!outcome.ran) {
            GTEST_SKIP() << outcome.skipReason;
        }
        EXPECT_EQ(outcome.result, 2) << "false after one question";
        EXPECT_EQ(ReadBytes(f.tree.Settings()), fixtures::kSettings);
        EXPECT_EQ(ReadBytes(f.tree.Backup()), "old backup");
    }
}
