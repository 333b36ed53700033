#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ReadOnly.h"
#include "platform/FsPath.h"
#include "switcher/Messages.h"
#include "switcher/RecordingWindow.h"
#include "switcher/SampleTree.h"
#include "switcher/Switcher.h"
#include "win32/StandInFs9.h"

namespace fs = std::filesystem;

namespace {

enum class Command { Primary, Secondary, Another };

void Click(switcher::Switcher& core, Command command, int furtherSet) {
    switch (command) {
        case Command::Primary:
            core.b_primaryClick();
            break;
        case Command::Secondary:
            core.b_secondaryClick();
            break;
        case Command::Another:
            core.b_anotherClick(furtherSet);
            break;
    }
}

// The stand-in's record: the program file it ran from, and its current folder.
std::string StartedFrom(const std::string& recorded) {
    return recorded.substr(0, recorded.find('\n'));
}
std::string StartedIn(const std::string& recorded) {
    const size_t last = recorded.rfind('\n', recorded.size() - 2);
    return last == std::string::npos ? std::string() : recorded.substr(last + 1);
}

std::string CurrentFolder() {
    return platform::Utf8Path(fs::current_path());
}

}  // namespace

// On Windows the simulator is started through the shell, in our current folder.
TEST(SwitchCommands, ReportOrStartTheSimulatorThroughTheShell) {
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
            StandInRecord record(tree.dir);
            WriteBytes(tree.Settings(), "[KEYBOARD_MAIN]\r\nA=1\r\n");
            WriteBytes(tree.Set(c.set), "[KEYBOARD_MAIN]\r\nA=" + std::to_string(c.set) + "\r\n");
            if (outcome == Outcome::ApplyFails) {
                MakeReadOnly(tree.Settings());
            }
            if (outcome == Outcome::Simulator) {
                PlaceStandInFs9(tree.Simulator());
            }
            RecordingWindow window;
            switcher::Switcher core(window, tree.Environment());
            core.FormCreate();

            Click(core, c.command, c.set);

            std::vector<std::string> expected;
            switch (outcome) {
                case Outcome::ApplyFails:
                    expected = {Box(switcher::SwitchFailedMessage(c.set))};
                    break;
                case Outcome::NoSimulator:
                    expected = {Box(switcher::ReadyMessage(c.set)), "focus quit"};
                    break;
                case Outcome::Simulator:
                    expected = {"end"};
                    break;
            }
            EXPECT_EQ(window.events, expected);
            if (outcome == Outcome::Simulator) {
                const std::string recorded = record.Recorded();
                EXPECT_EQ(StartedFrom(recorded), tree.Simulator());
                EXPECT_EQ(StartedIn(recorded), CurrentFolder() + "\n");
            } else {
                EXPECT_FALSE(fs::exists(platform::FsPath(record.record)));
            }
        }
    }
}

TEST(SwitchCommands, StartTheSimulatorFromAnAwkwardFolder) {
    SampleTree tree;
    StandInRecord record(tree.dir);
    // Spaces, brackets, quotes, shell characters and Cyrillic letters in the folder. (Not
    // the name of an environment variable between two "%": the shell puts in its value.)
    const std::string simulatorDir =
        tree.dir / "Flight Sim (9) 'x'; 100% & ^ \xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82";
    PlaceStandInFs9(simulatorDir + "\\FS9.EXE");  // found ignoring case
    WriteBytes(simulatorDir + "\\Redazo\\2.cfg", "");
    WriteBytes(tree.Settings(), "");
    RecordingWindow window;
    switcher::Switcher core(window, {simulatorDir + "\\Redazo\\redazo.exe", tree.Prefix()});
    core.FormCreate();

    core.b_secondaryClick();

    EXPECT_EQ(window.events, std::vector<std::string>{"end"});
    EXPECT_TRUE(fs::equivalent(platform::FsPath(StartedFrom(record.Recorded())),
                               platform::FsPath(simulatorDir + "\\FS9.EXE")))
        << record.Recorded();
}

TEST(SwitchCommands, EndEvenWhenTheSimulatorCannotStartAndSaySoOnStandardError) {
    SampleTree tree;
    WriteBytes(tree.Settings(), "");
    WriteBytes(tree.Set(1), "");
    WriteBytes(tree.Simulator(), "MZ");  // no program
    RecordingWindow window;
    switcher::Switcher core(window, tree.Environment());
    core.FormCreate();

    testing::internal::CaptureStderr();
    core.b_primaryClick();
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(window.events, std::vector<std::string>{"end"});
    EXPECT_EQ(errors, "redazo: cannot start the simulator " + tree.Simulator() +
                          ": ShellExecuteW: not a Windows program (code 11)\n");
}
