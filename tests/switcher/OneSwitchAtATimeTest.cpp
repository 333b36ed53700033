#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/FolderLock.h"
#include "platform/FsPath.h"
#include "platform/TestHook.h"
#include "switcher/Fixtures.h"
#include "switcher/Messages.h"
#include "switcher/Pilot.h"
#include "switcher/RecordingPrompter.h"
#include "switcher/SampleTree.h"
#include "switcher/SimulatorStartRecord.h"
#include "switcher/Switcher.h"

namespace fs = std::filesystem;

using platform::FolderLock;

namespace {

constexpr std::chrono::milliseconds kNoWait{0};

// A pilot's installation with a backup.
struct PilotWithBackup : Pilot {
    PilotWithBackup() { WriteBytes(tree.Backup(), "old settings"); }
};

// The settings folder's lock, taken as another switch would take it; the outcome.
FolderLock::Outcome TakeLockOf(FolderLock& lock, const SampleTree& tree) {
    platform::Status status = platform::Status::Ok();
    return lock.Take(tree.SettingsDir(), kNoWait, status);
}

// Each menu command and switch, by name.
struct Command {
    const char* name;
    std::function<void(switcher::Switcher&, RecordingPrompter&)> run;
};

const Command kCommands[] = {
    {"switch to set 2",
     [](switcher::Switcher& core, RecordingPrompter& prompter) {
         prompter.Note(core.b_secondaryClick());
     }},
    {"save set 3",
     [](switcher::Switcher& core, RecordingPrompter& prompter) {
         prompter.events.push_back(core.SaveControlSet(3) ? "saved" : "not saved");
     }},
    {"save as a new set",
     [](switcher::Switcher& core, RecordingPrompter& prompter) {
         prompter.events.push_back(core.SaveAsNewSet() ? "saved" : "not saved");
     }},
    {"restore", [](switcher::Switcher& core, RecordingPrompter&) { core.RestoreBackup(); }},
};

}  // namespace

// While another switch of the settings folder runs, the window does not wait: each
// command says so (0x012) and writes nothing. Checking a set writes nothing and goes on.
// Once the other has ended, the same command works.
TEST(OneSwitchAtATime, TheWindowRefusesWhileAnotherRuns) {
    for (const Command& command : kCommands) {
        SCOPED_TRACE(command.name);
        PilotWithBackup p;
        FolderLock other;
        ASSERT_EQ(TakeLockOf(other, p.tree), FolderLock::Outcome::Taken);
        const auto before = p.Files();

        command.run(p.core, p.prompter);

        std::vector<std::string> expected = {Box(switcher::BusyMessage())};
        if (std::string(command.name) == "switch to set 2") {
            expected.push_back("refused: another switch");
        } else if (std::string(command.name) != "restore") {
            expected.push_back("not saved");
        }
        EXPECT_EQ(p.prompter.events, expected);
        ASSERT_EQ(p.prompter.messages.size(), 1u);
        EXPECT_EQ(p.prompter.messages[0].text, switcher::BusyMessage().text);
        EXPECT_EQ(p.Files(), before);

        other.Release();
        p.prompter.events.clear();
        p.prompter.messages.clear();
        command.run(p.core, p.prompter);
        ASSERT_FALSE(p.prompter.messages.empty());
        EXPECT_NE(p.prompter.messages[0].title, switcher::BusyMessage().title);
        EXPECT_NE(p.Files(), before);
    }

    PilotWithBackup p;
    FolderLock other;
    ASSERT_EQ(TakeLockOf(other, p.tree), FolderLock::Outcome::Taken);
    p.core.CheckControlSet(1);
    ASSERT_EQ(p.prompter.messages.size(), 1u);
    EXPECT_EQ(p.prompter.messages[0].text, switcher::SetFitsMessage(1).text);
}

// Each command holds the lock to the end of its work: while it asks its question, while
// it writes and while it starts the simulator, another cannot take it. It lets it go
// before it shows how it went, so that a box left open keeps no other switch waiting.
TEST(OneSwitchAtATime, ACommandKeepsItsTurnToItsEnd) {
    static const SampleTree* tree = nullptr;
    static std::vector<std::string> seen;
    // Tries to take the lock at every point of the work.
    const platform::TestHook tryLock = [](const char* point, const std::string&) {
        FolderLock lock;
        seen.push_back(std::string(point) + (TakeLockOf(lock, *tree) == FolderLock::Outcome::Busy
                                                 ? ": busy"
                                                 : ": free"));
        return 0;
    };
    struct Case {
        const char* what;
        std::function<void(Pilot&)> arrange;
        std::function<void(switcher::Switcher&)> run;
        const char* moment;  // how one of the moments it must pass begins
    };
    const Case cases[] = {
        {"a switch that starts the simulator",
         [](Pilot& p) { SimulatorStartRecord::Place(p.tree.Simulator()); },
         [](switcher::Switcher& core) { core.b_secondaryClick(); }, "simulator.started"},
        {"a switch that asks whether to go on without a backup",
         [](Pilot& p) {
             fs::remove(platform::FsPath(p.tree.Backup()));
             fs::create_directory(platform::FsPath(p.tree.Backup()));
         },
         [](switcher::Switcher& core) { core.b_secondaryClick(); }, "question"},
        {"a save over set 2, asked first", [](Pilot&) {},
         [](switcher::Switcher& core) { core.SaveControlSet(2); }, "question"},
        {"a save as a new set", [](Pilot&) {},
         [](switcher::Switcher& core) { core.SaveAsNewSet(); }, "replace.before-rename"},
        {"a restore", [](Pilot&) {}, [](switcher::Switcher& core) { core.RestoreBackup(); },
         "exchange."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PilotWithBackup p;
        SimulatorStartRecord simulator(p.tree.dir);
        c.arrange(p);
        tree = &p.tree;
        seen.clear();
        p.prompter.answer = switcher::Answer::Yes;
        p.prompter.onShow = [&p] {
            FolderLock lock;
            const bool busy = TakeLockOf(lock, p.tree) == FolderLock::Outcome::Busy;
            const bool question =
                p.prompter.messages.back().kind == switcher::MessageKind::Question;
            // The box's title after the kind, for a failure to tell.
            seen.push_back(std::string(question ? "question " : "outcome ") +
                           p.prompter.messages.back().title + (busy ? ": busy" : ": free"));
        };

        platform::SetTestHook(tryLock);
        c.run(p.core);
        platform::SetTestHook(nullptr);
        if (fs::exists(platform::FsPath(p.tree.Simulator()))) {
            // The simulator was started: gone once it has recorded how.
            EXPECT_EQ(simulator.Recorded(),
                      SimulatorStartRecord::Expected(p.tree, p.tree.Simulator()));
        }

        EXPECT_NE(std::find_if(seen.begin(), seen.end(),
                               [&c](const std::string& moment) {
                                   return moment.starts_with(c.moment) &&
                                          moment.ends_with(": busy");
                               }),
                  seen.end())
            << testing::PrintToString(seen);
        for (const std::string& moment : seen) {
            EXPECT_EQ(moment.ends_with(": busy"), !moment.starts_with("outcome")) << moment;
        }
        FolderLock after;
        EXPECT_EQ(TakeLockOf(after, p.tree), FolderLock::Outcome::Taken);
    }
}

// A switcher that may wait says so once when it begins to wait; it gives up when the
// other keeps the lock all that time, and goes on as soon as it has it.
TEST(OneSwitchAtATime, AWaitIsToldOnceAndEndsWithTheTurnOrGivesUp) {
    PilotWithBackup p;
    FolderLock other;
    ASSERT_EQ(TakeLockOf(other, p.tree), FolderLock::Outcome::Taken);
    int waits = 0;
    p.core.SetPatience(std::chrono::milliseconds(300), [&waits] { ++waits; });
    const auto before = p.Files();

    const switcher::RestoreOutcome gaveUp = p.core.ExchangeWithBackup(false);

    EXPECT_EQ(gaveUp.result, switcher::RestoreOutcome::Result::Busy);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(p.Files(), before);

    // The other ends while this one waits.
    waits = 0;
    p.core.SetPatience(std::chrono::seconds(60), [&] {
        ++waits;
        other.Release();
    });
    const switcher::RestoreOutcome restored = p.core.ExchangeWithBackup(false);
    EXPECT_EQ(restored.result, switcher::RestoreOutcome::Result::Restored);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(ReadBytes(p.tree.Settings()), "old settings");

    // A free lock: no wait to tell.
    waits = 0;
    EXPECT_EQ(p.core.ExchangeWithBackup(false).result, switcher::RestoreOutcome::Result::Restored);
    EXPECT_EQ(waits, 0);
}

// A settings folder that is not there has no lock to take: the work goes on and meets
// the missing folder as it would without one.
TEST(OneSwitchAtATime, AMissingSettingsFolderIsNoReasonToRefuse) {
    PilotWithBackup p;
    fs::remove_all(platform::FsPath(p.tree.SettingsDir()));

    p.core.RestoreBackup();
    EXPECT_FALSE(p.core.SaveControlSet(3));

    ASSERT_EQ(p.prompter.messages.size(), 2u);
    EXPECT_EQ(p.prompter.messages[0].text, switcher::NoBackupMessage().text);
    EXPECT_EQ(p.prompter.messages[1].title, switcher::SaveFailedMessage(3, {}).title);
}
