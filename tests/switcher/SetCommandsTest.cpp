#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ReadOnly.h"
#include "platform/FsPath.h"
#include "platform/SystemError.h"
#include "platform/TestHook.h"
#include "switcher/Fixtures.h"
#include "switcher/Messages.h"
#include "switcher/Pilot.h"
#include "switcher/RecordingPrompter.h"
#include "switcher/SampleTree.h"
#include "switcher/SimulatorStartRecord.h"
#include "switcher/Switcher.h"
#include "text/Windows1251.h"

namespace fs = std::filesystem;

using switcher::FailureKind;
using switcher::Message;

namespace {

const std::string kUtf16 = std::string("\xFF\xFE[\0J\0O\0Y\0]\0", 12);

// The boxes shown are `expected`, in order: titles, texts and kinds.
void ExpectBoxes(const std::vector<Message>& shown, const std::vector<Message>& expected) {
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE("box " + std::to_string(i));
        EXPECT_EQ(shown[i].title, expected[i].title);
        EXPECT_EQ(shown[i].text, expected[i].text);
        EXPECT_EQ(shown[i].kind, expected[i].kind);
    }
}

// What the last box tells as its details: the file, the kind of reason and the system's
// error that errno `error` stands for (none for 0).
struct Cause {
    std::function<std::string(const SampleTree&)> file;
    FailureKind kind;
    int error;
};

void ExpectCause(const Message& box, const SampleTree& tree, const std::optional<Cause>& cause) {
    if (!cause) {
        EXPECT_FALSE(box.cause.has_value());
        return;
    }
    ASSERT_TRUE(box.cause.has_value());
    EXPECT_EQ(box.cause->file, cause->file(tree));
    EXPECT_EQ(box.cause->kind, cause->kind);
    EXPECT_EQ(box.cause->systemError,
              platform::SystemErrorName(platform::SystemErrorOfErrno(cause->error)));
}

std::string SettingsOf(const SampleTree& t) {
    return t.Settings();
}
std::string BackupOf(const SampleTree& t) {
    return t.Backup();
}
std::function<std::string(const SampleTree&)> SetOf(int set) {
    return [set](const SampleTree& t) { return t.Set(set); };
}

int RefuseRenamesOfSet3(const char* point, const std::string& path) {
    return std::string(point) == "replace.before-rename" && IsFileNamed(path, "3.cfg") ? ENOSPC : 0;
}

}  // namespace

// Saving set N from the window: each way it can go, with the boxes the pilot sees, what
// the command returns and what lies in N.cfg afterwards; nothing else changes.
TEST(SetCommands, SaveControlSet) {
    struct Case {
        const char* what;
        std::function<void(SampleTree&)> arrange;
        int set;
        switcher::Answer answer;  // to the question whether to replace the set
        platform::TestHook hook;
        std::vector<Message> boxes;
        std::optional<Cause> cause;        // of the last box
        std::optional<std::string> saved;  // N.cfg afterwards when written; else as it was
    };
    const auto asIs = [](SampleTree&) {};
    const auto No = switcher::Answer::No;
    const auto Yes = switcher::Answer::Yes;
    const Case cases[] = {
        {"a new set",
         asIs,
         3,
         No,
         nullptr,
         {switcher::SetSavedMessage(3, 4, 0)},
         std::nullopt,
         fixtures::kSavedSettings},
        {"set 10, and lines a switch will not give back",
         [](SampleTree& t) {
             WriteBytes(t.Settings(),
                        "[KEYBOARD_MAIN]\r\nA=1\r\n; flaps\r\nB=2\r\nA=3\r\n[IO]\r\nTEST=Done\r\n");
         },
         10,
         No,
         nullptr,
         {switcher::SetSavedMessage(10, 1, 2)},
         std::nullopt,
         "[KEYBOARD_MAIN]\r\nA=1\r\n; flaps\r\nB=2\r\nA=3\r\n"},
        {"over set 2, Yes",
         asIs,
         2,
         Yes,
         nullptr,
         {switcher::ReplaceSetQuestion(2), switcher::SetSavedMessage(2, 4, 0)},
         std::nullopt,
         fixtures::kSavedSettings},
        {"over set 1, No",
         asIs,
         1,
         No,
         nullptr,
         {switcher::ReplaceSetQuestion(1)},
         std::nullopt,
         std::nullopt},
        {"over a read-only set, Yes",
         [](SampleTree& t) { MakeReadOnly(t.Set(1)); },
         1,
         Yes,
         nullptr,
         {switcher::ReplaceSetQuestion(1), switcher::SaveFailedMessage(1, {})},
         Cause{SetOf(1), FailureKind::ReadOnly, EACCES},
         std::nullopt},
        {"the disk is full",
         asIs,
         3,
         No,
         RefuseRenamesOfSet3,
         {switcher::SaveFailedMessage(3, {})},
         Cause{SetOf(3), FailureKind::NoSpace, ENOSPC},
         std::nullopt},
        {"fs9.cfg is missing",
         [](SampleTree& t) { fs::remove(platform::FsPath(t.Settings())); },
         3,
         No,
         nullptr,
         {switcher::SaveFailedMessage(3, {})},
         Cause{SettingsOf, FailureKind::NotFound, ENOENT},
         std::nullopt},
        {"fs9.cfg in UTF-16",
         [](SampleTree& t) { WriteBytes(t.Settings(), kUtf16); },
         3,
         No,
         nullptr,
         {switcher::SaveFailedMessage(3, {})},
         Cause{SettingsOf, FailureKind::NotTextUtf16, 0},
         std::nullopt},
        {"fs9.cfg without controls sections",
         [](SampleTree& t) {
             WriteBytes(t.Settings(), "[MAIN]\r\nx=1\r\n[Keyboard_Slew]\r\nX=1\r\n");
         },
         3,
         No,
         nullptr,
         {switcher::NoControlsSectionsMessage()},
         std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pilot p;
        c.arrange(p.tree);
        p.prompter.answer = c.answer;
        std::map<std::string, std::string> expected = p.Files();
        if (c.saved) {
            expected[p.tree.Set(c.set)] = *c.saved;
        }

        platform::SetTestHook(c.hook);
        const bool saved = p.core.SaveControlSet(c.set);
        platform::SetTestHook(nullptr);

        EXPECT_EQ(saved, c.saved.has_value());
        ExpectBoxes(p.prompter.messages, c.boxes);
        if (!p.prompter.messages.empty()) {
            ExpectCause(p.prompter.messages.back(), p.tree, c.cause);
        }
        EXPECT_EQ(p.Files(), expected);
    }
}

// As a new set: the lowest number from 3 to 10 without a set, asked nothing; none left
// is an error.
TEST(SetCommands, SaveAsNewSet) {
    struct Case {
        std::vector<int> present;  // sets 3 to 10 there beforehand
        std::optional<int> saved;
    };
    const Case cases[] = {
        {{}, 3}, {{3, 4, 6}, 5}, {{3, 4, 5, 6, 7, 8, 9}, 10}, {{3, 4, 5, 6, 7, 8, 9, 10}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.present));
        Pilot p;
        for (const int set : c.present) {
            WriteBytes(p.tree.Set(set), "[KEYBOARD_MAIN]\r\nA=" + std::to_string(set) + "\r\n");
        }
        std::map<std::string, std::string> expected = p.Files();
        if (c.saved) {
            expected[p.tree.Set(*c.saved)] = fixtures::kSavedSettings;
        }

        EXPECT_EQ(p.core.SaveAsNewSet(), c.saved);

        ExpectBoxes(p.prompter.messages, {c.saved ? switcher::SetSavedMessage(*c.saved, 4, 0)
                                                  : switcher::NoFreeSetMessage()});
        EXPECT_EQ(p.Files(), expected);
    }
}

TEST(SetCommands, CheckControlSet) {
    struct Case {
        const char* what;
        std::function<void(SampleTree&)> arrange;
        int set;
        Message box;
        std::optional<Cause> cause;
    };
    switcher::SetFit set2;
    set2.missing = {"JOYSTICK_NEW.1"};
    set2.lookAlikes = {"Controls", "Keyboard_Slew"};
    const auto asIs = [](SampleTree&) {};
    const Case cases[] = {
        {"a set that applies in full", asIs, 1, switcher::SetFitsMessage(1), std::nullopt},
        {"a set with a device fs9.cfg lacks and look-alike sections", asIs, 2,
         switcher::SetDoesNotFitMessage(2, set2), std::nullopt},
        {"a missing set", asIs, 7, switcher::SetUnreadableMessage(7, {}),
         Cause{SetOf(7), FailureKind::NotFound, ENOENT}},
        {"a set in UTF-16", [](SampleTree& t) { WriteBytes(t.Set(5), kUtf16); }, 5,
         switcher::SetUnreadableMessage(5, {}), Cause{SetOf(5), FailureKind::NotTextUtf16, 0}},
        {"fs9.cfg is missing", [](SampleTree& t) { fs::remove(platform::FsPath(t.Settings())); }, 1,
         switcher::SettingsUnreadableOnCheckMessage(1, {}),
         Cause{SettingsOf, FailureKind::NotFound, ENOENT}},
        {"fs9.cfg holds NUL bytes",
         [](SampleTree& t) { WriteBytes(t.Settings(), std::string("[IO]\r\nA=\0\r\n", 10)); }, 1,
         switcher::SettingsUnreadableOnCheckMessage(1, {}),
         Cause{SettingsOf, FailureKind::NotTextNulBytes, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pilot p;
        c.arrange(p.tree);
        const auto before = p.Files();

        p.core.CheckControlSet(c.set);

        ExpectBoxes(p.prompter.messages, {c.box});
        if (!p.prompter.messages.empty()) {
            ExpectCause(p.prompter.messages.back(), p.tree, c.cause);
        }
        EXPECT_EQ(p.Files(), before);
    }
}

// A set whose every section the switch takes over, one that leaves out a missing device,
// one whose only section is a look-alike: the lines of 0x00E as the pilot reads them.
TEST(SetCommands, CheckNamesWhatASwitchLeavesOut) {
    Pilot p;
    WriteBytes(p.tree.Set(4), "[JOYSTICK_NEW.1]\r\nA=1\r\n[Keyboard_Slew]\r\nX=1\r\n");

    p.core.CheckControlSet(4);

    ASSERT_EQ(p.prompter.messages.size(), 1u);
    EXPECT_EQ(std::optional(p.prompter.messages[0].text),
              text::Windows1251FromUtf8(
                  "Внимание! Набор «4.cfg» будет применён не полностью:\n"
                  "— раздела [JOYSTICK_NEW.1] нет в «fs9.cfg»: устройство не было подключено, "
                  "когда симулятор запускался в последний раз\n"
                  "— [Keyboard_Slew] не раздел управления: их имена начинаются с JOYSTICK, "
                  "KEYBOARD или CONTROLS заглавными буквами\n"
                  "— набор не меняет ни одного раздела управления"));
}

TEST(SetCommands, RestoreBackup) {
    struct Case {
        const char* what;
        std::function<void(SampleTree&)> arrange;
        Message box;
        std::optional<Cause> cause;
        bool swapped;
    };
    const auto withBackup = [](SampleTree& t) { WriteBytes(t.Backup(), "old settings"); };
    const Case cases[] = {
        {"after a switch", withBackup, switcher::RestoredMessage(), std::nullopt, true},
        {"before any switch", [](SampleTree&) {}, switcher::NoBackupMessage(), std::nullopt, false},
        {"to a read-only fs9.cfg",
         [&](SampleTree& t) {
             withBackup(t);
             MakeReadOnly(t.Settings());
         },
         switcher::RestoreFailedMessage({}), Cause{SettingsOf, FailureKind::ReadOnly, EACCES},
         false},
        {"from a read-only backup",
         [&](SampleTree& t) {
             withBackup(t);
             MakeReadOnly(t.Backup());
         },
         switcher::RestoreFailedMessage({}), Cause{BackupOf, FailureKind::ReadOnly, EACCES}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pilot p;
        c.arrange(p.tree);
        std::map<std::string, std::string> expected = p.Files();
        if (c.swapped) {
            std::swap(expected[p.Listed("fs9.cfg")], expected[p.Listed("fs9.backup")]);
        }

        p.core.RestoreBackup();

        ExpectBoxes(p.prompter.messages, {c.box});
        if (!p.prompter.messages.empty()) {
            ExpectCause(p.prompter.messages.back(), p.tree, c.cause);
        }
        EXPECT_EQ(p.Files(), expected);
    }
}

// Restoring twice gives back both files as they were.
TEST(SetCommands, RestoreTwiceUndoesItself) {
    Pilot p;
    WriteBytes(p.tree.Backup(), "old settings");
    const auto before = p.Files();

    p.core.RestoreBackup();
    p.core.RestoreBackup();

    ExpectBoxes(p.prompter.messages, {switcher::RestoredMessage(), switcher::RestoredMessage()});
    EXPECT_EQ(p.Files(), before);
}

// While the simulator runs, a save would take controls it has not yet written, and a
// restore would be undone when it closes: both say so, and write nothing.
TEST(SetCommands, SaveAndRestoreWaitForTheSimulatorToClose) {
    Pilot p;
    WriteBytes(p.tree.Backup(), "old settings");
    std::optional<AlreadyRunningSimulator> running(p.tree);
    ASSERT_GT(running->pid(), 0);
    const auto before = p.Files();

    EXPECT_FALSE(p.core.SaveControlSet(3));
    EXPECT_EQ(p.core.SaveAsNewSet(), std::nullopt);
    p.core.RestoreBackup();

    ExpectBoxes(p.prompter.messages,
                {switcher::SimulatorRunningOnSaveMessage(),
                 switcher::SimulatorRunningOnSaveMessage(), switcher::SimulatorRunningMessage()});
    EXPECT_EQ(p.Files(), before);

    running.reset();
    p.prompter.messages.clear();
    EXPECT_TRUE(p.core.SaveControlSet(3));
    p.core.RestoreBackup();
    ExpectBoxes(p.prompter.messages,
                {switcher::SetSavedMessage(3, 4, 0), switcher::RestoredMessage()});
}
