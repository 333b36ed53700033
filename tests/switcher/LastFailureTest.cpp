/*
 * Checks what Switcher reports after a switch: LastFailure's text, which names the file and the
 * system's reason, and LastFailureCause's file, kind and system error. Failures are staged by a
 * read-only file, a directory standing where a file is expected, a set in UTF-16, or SetTestHook
 * callbacks that refuse renames of fs9.cfg with ENOSPC. Each case builds its own SampleTree,
 * prompter and Switcher and runs FormCreate before switching; the hook is set only around
 * ApplyControlSet.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "ReadOnly.h"
#include "platform/FsPath.h"
#include "platform/SystemError.h"
#include "platform/TestHook.h"
#include "switcher/Fixtures.h"
#include "switcher/RecordingPrompter.h"
#include "switcher/SampleTree.h"
#include "switcher/Switcher.h"

namespace fs = std::filesystem;

namespace {

// Refuses every rename of fs9.cfg, so the first one, at the probe, already fails.
int RefuseRenamesOfSettings(const char* point, const std::string& path) {
    return std::string(point) == "replace.before-rename" && IsFileNamed(path, "fs9.cfg") ? ENOSPC
                                                                                         : 0;
}

// The count is a function-local static that nothing resets, so the third rename of fs9.cfg in the
// whole process gets ENOSPC. That rename is the save only while the one case using this hook is
// its only user.
int RefuseTheThirdRenameOfSettings(const char* point, const std::string& path) {
    static int renames = 0;
    if (std::string(point) == "replace.before-rename" && IsFileNamed(path, "fs9.cfg")) {
        return ++renames == 3 ? ENOSPC : 0;
    }
    return 0;
}

}  // namespace

// The reason a switch failed names the file and the system's reason, for the
// command line to tell; a backup the user went without is told too.
TEST(LastFailure, NamesTheFileAndTheReason) {
    // failure is relative to the settings folder; an empty one means LastFailure must be empty
    // too.
    struct Case {
        const char* what;
        std::function<void(SampleTree&)> arrange;
        switcher::Answer answer;
        platform::TestHook hook;
        bool result;
        std::string failure;  // the file in the settings folder, and the reason
    };
    // A directory at the backup path makes the backup fail. With No the switch fails; with Yes it
    // succeeds, yet LastFailure still names the backup, so a backup the user went without is still
    // reported.
    const Case cases[] = {
        {"applied", [](SampleTree&) {}, switcher::Answer::No, nullptr, true, ""},
        {"read-only settings", [](SampleTree& t) { MakeReadOnly(t.Settings()); },
         switcher::Answer::No, nullptr, false, "fs9.cfg: read-only"},
        {"backup refused, answer No",
         [](SampleTree& t) { fs::create_directory(platform::FsPath(t.Backup())); },
         switcher::Answer::No, nullptr, false, "fs9.backup: Is a directory"},
        {"backup refused, answer Yes",
         [](SampleTree& t) { fs::create_directory(platform::FsPath(t.Backup())); },
         switcher::Answer::Yes, nullptr, true, "fs9.backup: Is a directory"},
        {"disk full at the probe", [](SampleTree&) {}, switcher::Answer::No,
         RefuseRenamesOfSettings, false, "fs9.cfg: No space left on device"},
        {"disk full at the save", [](SampleTree&) {}, switcher::Answer::No,
         RefuseTheThirdRenameOfSettings, false, "fs9.cfg: No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SampleTree tree;
        WriteBytes(tree.Settings(), fixtures::kSettings);
        WriteBytes(tree.Set(2), fixtures::kSet2);
        c.arrange(tree);
        RecordingPrompter prompter;
        prompter.answer = c.answer;
        switcher::Switcher core(prompter, tree.Environment());
        prompter.Note(core.FormCreate());

        platform::SetTestHook(c.hook);
        const bool result = core.ApplyControlSet(2);
        platform::SetTestHook(nullptr);

        EXPECT_EQ(result, c.result);
        // The expected text is built with switcher::InFolder from the tree's settings folder and
        // the case's file-and-reason text.
        EXPECT_EQ(core.LastFailure(),
                  c.failure.empty() ? "" : switcher::InFolder(tree.SettingsDir(), c.failure));
    }
}

// A directory in place of set 3 makes reading the set fail. The failure names the set by its full
// path, not relative to the settings folder.
TEST(LastFailure, NamesAControlSetThatCannotBeRead) {
    SampleTree tree;
    WriteBytes(tree.Settings(), fixtures::kSettings);
    fs::create_directory(platform::FsPath(tree.Set(3)));
    RecordingPrompter prompter;
    switcher::Switcher core(prompter, tree.Environment());
    prompter.Note(core.FormCreate());

    EXPECT_FALSE(core.ApplyControlSet(3));
    EXPECT_EQ(core.LastFailure(), tree.Set(3) + ": Is a directory");
}

// The window is told the file, the kind of reason and the system's error; a reason
// that is no system error names none.
TEST(LastFailure, CauseNamesTheFileTheKindAndTheSystemsError) {
    // error is an errno. The expected systemError is its name through SystemErrorOfErrno and
    // SystemErrorName, and it must be empty exactly when error is 0.
    struct Case {
        const char* what;
        platform::TestHook hook;
        std::function<void(SampleTree&)> arrange;
        std::function<std::string(const SampleTree&)> file;
        switcher::FailureKind kind;
        int error;  // the errno the system's error stands for; 0: none
    };
    const auto settings = [](const SampleTree& t) { return t.Settings(); };
    // All three cases expect ApplyControlSet to fail. The UTF-16 case names set 2 as the file and
    // carries no system error.
    const Case cases[] = {
        {"read-only settings", nullptr, [](SampleTree& t) { MakeReadOnly(t.Settings()); }, settings,
         switcher::FailureKind::ReadOnly, EACCES},
        {"disk full at the probe", RefuseRenamesOfSettings, [](SampleTree&) {}, settings,
         switcher::FailureKind::NoSpace, ENOSPC},
        {"control set in UTF-16", nullptr,
         [](SampleTree& t) { WriteBytes(t.Set(2), std::string("\xFF\xFE[\0J\0]\0", 8)); },
         [](const SampleTree& t) { return t.Set(2); }, switcher::FailureKind::NotTextUtf16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SampleTree tree;
        WriteBytes(tree.Settings(), fixtures::kSettings);
        WriteBytes(tree.Set(2), fixtures::kSet2);
        c.arrange(tree);
        RecordingPrompter prompter;
        switcher::Switcher core(prompter, tree.Environment());
        prompter.Note(core.FormCreate());

        platform::SetTestHook(c.hook);
        EXPECT_FALSE(core.ApplyControlSet(2));
        platform::SetTestHook(nullptr);

        // ASSERT stops the case before the dereference when no cause was stored.
        ASSERT_TRUE(core.LastFailureCause());
        const switcher::FailureCause& cause = *core.LastFailureCause();
        EXPECT_EQ(cause.file, c.file(tree));
        EXPECT_EQ(cause.kind, c.kind);
        EXPECT_EQ(cause.systemError,
                  platform::SystemErrorName(platform::SystemErrorOfErrno(c.error)));
        EXPECT_EQ(cause.systemError.empty(), c.error == 0);
    }
}

// A switch that goes through forgets the cause of the one before.
TEST(LastFailure, AppliedSwitchLeavesNoCause) {
    // The first switch fails on read-only settings and leaves a cause. Once the file is writable,
    // the same Switcher's successful switch must clear that cause.
    SampleTree tree;
    WriteBytes(tree.Settings(), fixtures::kSettings);
    WriteBytes(tree.Set(2), fixtures::kSet2);
    MakeReadOnly(tree.Settings());
    RecordingPrompter prompter;
    switcher::Switcher core(prompter, tree.Environment());
    prompter.Note(core.FormCreate());
    ASSERT_FALSE(core.ApplyControlSet(2));
    ASSERT_TRUE(core.LastFailureCause());

    MakeWritable(tree.Settings());
    EXPECT_TRUE(core.ApplyControlSet(2));
    EXPECT_FALSE(core.LastFailureCause());
}
