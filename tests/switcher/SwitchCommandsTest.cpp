#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ReadOnly.h"
#include "platform/FsPath.h"
#include "platform/PathParts.h"
#include "switcher/Folders.h"
#include "switcher/Messages.h"
#include "switcher/RecordingPrompter.h"
#include "switcher/SampleTree.h"
#include "switcher/SimulatorStartRecord.h"
#include "switcher/Switcher.h"

namespace {

enum class Command { Primary, Secondary, Another };

switcher::SwitchResult Click(switcher::Switcher& core, Command command, int furtherSet) {
    switch (command) {
        case Command::Primary:
            return core.b_primaryClick();
        case Command::Secondary:
            return core.b_secondaryClick();
        case Command::Another:
            return core.b_anotherClick(furtherSet);
    }
    return core.b_primaryClick();
}

}  // namespace

TEST(SwitchCommands, ReportOrStartTheSimulatorAfterTheSwitch) {
    enum class Outcome { ApplyFails, NoSimulator, Simulator };
    struct Case {
        Command command;
        int set;
    };
    const Case commands[] = {{Command::Primary, 1},
                             {Command::Secondary, 2},
                             {Command::Another, 3},
                             {Command::Another, 10}};
    for (const Case& c : commands) {
        for (Outcome outcome : {Outcome::ApplyFails, Outcome::NoSimulator, Outcome::Simulator}) {
            SCOPED_TRACE("set " + std::to_string(c.set) + ", outcome " +
                         std::to_string(static_cast<int>(outcome)));
            SampleTree tree;
            SimulatorStartRecord simulator(tree.dir);
            WriteBytes(tree.Settings(), "[KEYBOARD_MAIN]\r\nA=1\r\n");
            WriteBytes(tree.Set(c.set), "[KEYBOARD_MAIN]\r\nA=" + std::to_string(c.set) + "\r\n");
            if (outcome == Outcome::ApplyFails) {
                MakeReadOnly(tree.Settings());
            }
            if (outcome == Outcome::Simulator) {
                SimulatorStartRecord::Place(tree.Simulator());
            }
            RecordingPrompter prompter;
            switcher::Switcher core(prompter, tree.Environment());
            prompter.Note(core.FormCreate());

            prompter.Note(Click(core, c.command, c.set));

            std::vector<std::string> expected;
            switch (outcome) {
                case Outcome::ApplyFails:
                    expected = {Box(switcher::SwitchFailedMessage(c.set)), "failed"};
                    break;
                case Outcome::NoSimulator:
                    expected = {Box(switcher::ReadyMessage(c.set)), "set in force"};
                    break;
                case Outcome::Simulator:
                    expected = {"simulator started"};
                    break;
            }
            EXPECT_EQ(prompter.events, expected);
            if (outcome == Outcome::ApplyFails) {
                EXPECT_EQ(prompter.messages.at(0).text, switcher::SwitchFailedMessage(c.set).text);
                EXPECT_EQ(prompter.messages.at(0).kind, switcher::MessageKind::Error);
            }
            if (outcome == Outcome::NoSimulator) {
                EXPECT_EQ(prompter.messages.at(0).text, switcher::ReadyMessage(c.set).text);
                EXPECT_EQ(prompter.messages.at(0).kind, switcher::MessageKind::Information);
            }
            if (outcome == Outcome::Simulator) {
                EXPECT_EQ(simulator.Recorded(),
                          SimulatorStartRecord::Expected(tree, tree.Simulator()));
            } else {
                EXPECT_FALSE(simulator.Started());
            }
        }
    }
}

// A switch made while the simulator runs would be undone when it closes, and a second
// simulator would be started: each command only says so, and writes, starts and moves
// nothing. Once the simulator has ended, the same click switches.
TEST(SwitchCommands, RefuseWhileTheSimulatorRunsAndSwitchOnceItHasEnded) {
    struct Case {
        Command command;
        int set;
    };
    const Case commands[] = {{Command::Primary, 1}, {Command::Secondary, 2}, {Command::Another, 4}};
    for (const Case& c : commands) {
        SCOPED_TRACE("set " + std::to_string(c.set));
        SampleTree tree;
        const std::string settings = "[KEYBOARD_MAIN]\r\nA=1\r\n";
        WriteBytes(tree.Settings(), settings);
        WriteBytes(tree.Set(c.set), "[KEYBOARD_MAIN]\r\nA=" + std::to_string(c.set) + "\r\n");
        WriteBytes(tree.Picture(c.set), "set picture");
        WriteBytes(tree.Splash(), "splash");
        SimulatorStartRecord::Place(tree.Simulator());
        std::optional<AlreadyRunningSimulator> running(tree);
        ASSERT_GT(running->pid(), 0);
        SimulatorStartRecord simulator(tree.dir);
        RecordingPrompter prompter;
        switcher::Switcher core(prompter, tree.Environment());
        prompter.Note(core.FormCreate());

        prompter.Note(Click(core, c.command, c.set));

        EXPECT_EQ(prompter.events,
                  (std::vector<std::string>{Box(switcher::SimulatorRunningMessage()),
                                            "refused: simulator running"}));
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, switcher::SimulatorRunningMessage().text);
        EXPECT_EQ(prompter.messages[0].kind, switcher::MessageKind::Warning);
        EXPECT_EQ(ReadBytes(tree.Settings()), settings);
        EXPECT_FALSE(std::filesystem::exists(platform::FsPath(tree.Backup())));
        EXPECT_EQ(ReadBytes(tree.Splash()), "splash");
        EXPECT_FALSE(simulator.Started());

        running.reset();
        prompter.events.clear();
        prompter.Note(Click(core, c.command, c.set));

        EXPECT_EQ(prompter.events, std::vector<std::string>{"simulator started"});
        EXPECT_EQ(simulator.Recorded(), SimulatorStartRecord::Expected(tree, tree.Simulator()));
        EXPECT_EQ(ReadBytes(tree.Backup()), settings);
        EXPECT_EQ(ReadBytes(tree.Splash()), "set picture");
    }
}

TEST(SwitchCommands, StartTheSimulatorFromAnAwkwardFolder) {
    SampleTree tree;
    SimulatorStartRecord simulator(tree.dir);
    const std::string simulatorDir = tree.dir / SimulatorStartRecord::kAwkwardFolderName;
    const std::string program = switcher::InFolder(simulatorDir, "FS9.EXE");  // found ignoring case
    SimulatorStartRecord::Place(program);
    const std::string programDir = switcher::InFolder(simulatorDir, "Redazo");
    WriteBytes(switcher::InFolder(programDir, "2.cfg"), "");
    WriteBytes(tree.Settings(), "");
    const std::string self = tree.Environment().programFile;
    const std::string selfName = platform::NameOf(self);
    RecordingPrompter prompter;
    switcher::Switcher core(prompter, {switcher::InFolder(programDir, selfName), tree.Prefix()});
    prompter.Note(core.FormCreate());

    prompter.Note(core.b_secondaryClick());

    EXPECT_EQ(prompter.events, std::vector<std::string>{"simulator started"});
    EXPECT_EQ(simulator.Recorded(), SimulatorStartRecord::Expected(tree, program));
}

// A start that cannot be made is shown, after the set is in force, with the command that
// was tried and why it failed (and said on standard error too); the program then ends as
// after a start.
TEST(SwitchCommands, ShowAStartThatCannotBeMadeAndEnd) {
    for (int set : {1, 2, 7}) {
        SCOPED_TRACE(set);
        SampleTree tree;
        WriteBytes(tree.Settings(), "[KEYBOARD_MAIN]\r\nA=1\r\n");
        WriteBytes(tree.Set(set), "[KEYBOARD_MAIN]\r\nA=2\r\n");
        const UnstartableSimulator simulator(tree);
        RecordingPrompter prompter;
        switcher::Switcher core(prompter, tree.Environment());
        prompter.Note(core.FormCreate());

        testing::internal::CaptureStderr();
        prompter.Note(Click(core,
                            set == 1   ? Command::Primary
                            : set == 2 ? Command::Secondary
                                       : Command::Another,
                            set));
        const std::string errors = testing::internal::GetCapturedStderr();

        const switcher::Message expected = switcher::SimulatorNotStartedMessage(set);
        EXPECT_EQ(prompter.events,
                  (std::vector<std::string>{Box(expected), "simulator not started"}));
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, expected.text);
        EXPECT_EQ(prompter.messages[0].kind, switcher::MessageKind::Warning);
        ASSERT_TRUE(prompter.messages[0].cause.has_value());
        EXPECT_EQ(prompter.messages[0].cause->command, UnstartableSimulator::Command(tree));
        EXPECT_EQ(prompter.messages[0].cause->kind, UnstartableSimulator::kKind);
        // The set is in force all the same.
        EXPECT_EQ(ReadBytes(tree.Settings()).rfind("[KEYBOARD_MAIN]\r\nA=2\r\n", 0), 0u);
        EXPECT_EQ(errors, "redazo: cannot start the simulator " + tree.Simulator() + ": " +
                              UnstartableSimulator::kReason + "\n");
    }
}
