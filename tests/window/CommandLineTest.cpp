// The window program started with arguments: one set number switches to that set without
// the window (the start-up checks first), anything else is refused. Each row's boxes and
// exit status, through the form and a window of no toolkit, as both toolkits run it.
#include "window/CommandLine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ReadOnly.h"
#include "platform/FolderLock.h"
#include "platform/FsPath.h"
#include "switcher/Messages.h"
#include "switcher/SimulatorStartRecord.h"
#include "window/FormFixture.h"

using switcher::Message;

namespace {

// What the program did with its arguments: the window's log (its boxes, in order; "shown"
// where it would show the window and run as always) and its exit status.
struct ProgramRun {
    std::vector<std::string> log;
    std::vector<Message> boxes;
    int status = -1;
};

// Runs the program on `tree` with `arguments` as each toolkit's Application does: a refusal
// needs no form; a set is switched to by a form whose window never shows.
ProgramRun RunWith(const SampleTree& tree, const std::vector<std::string>& arguments) {
    ProgramRun run;
    const window::ProgramRequest request = window::ReadProgramArguments(arguments);
    FakeFormView view;
    if (request.refusal) {
        view.ShowMessage(*request.refusal);
        run.status = window::kBadArgument;
    } else {
        const auto form = FormIn(view, tree.Environment(), std::make_shared<CountingBeeper>());
        form->FormCreate();
        if (request.set) {
            run.status = form->SwitchWithoutWindow(*request.set);
        } else {
            view.log.push_back("shown");
            run.status = window::kDone;
        }
    }
    run.log = view.log;
    run.boxes = view.boxes;
    return run;
}

// The set that "fs9.cfg" holds: the number of its "A=SET_<n>" key; 0 for the sample's own
// settings, -1 for anything else.
int SetInForce(const SampleTree& tree) {
    const std::string settings = ReadBytes(tree.Settings());
    if (settings == fixtures::kSettings) {
        return 0;
    }
    if (settings == fixtures::kExpectedAfterSet2) {
        return 2;
    }
    for (int n = 1; n <= 10; ++n) {
        if (settings.find("\nA=SET_" + std::to_string(n) + "\r\n") != std::string::npos) {
            return n;
        }
    }
    return -1;
}

}  // namespace

// On Windows any program named fs9.exe is a running simulator: these tests hold the lock of
// the tests that start one.
TEST(FormCommandLine, EachArgumentHasItsBoxesAndExitStatus) {
    using namespace switcher;
    enum class Simulator { None, StandIn, Unstartable, Running };
    enum class Arrange { Nothing, ReadOnlySettings, OtherSwitch };
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        Files files;
        Simulator simulator;
        Arrange arrange;
        std::vector<std::string> log;
        int status;
        int inForce;  // the set "fs9.cfg" holds afterwards (0: none, nothing written)
    };
    const std::string w3 = Box(SimulatorMissingMessage()), e5 = Box(PrimarySetMissingMessage()),
                      bad = Box(BadArgumentMessage({"x"})), e0F = Box(SetUnreadableMessage(7, {}));
    const std::vector<std::string> rowOff = {"off b_less", "off b_another", "off b_more"};
    const Case cases[] = {
        {"none: the window as always", {}, {}, Simulator::None, Arrange::Nothing, {"shown"}, 0, 0},
        {"1, no fs9.exe: ready",
         {"1"},
         {},
         Simulator::None,
         Arrange::Nothing,
         {w3, Box(ReadyMessage(1))},
         0,
         1},
        // The form hides its window, never shown here, once the simulator's command runs.
        {"2, the simulator started",
         {"2"},
         {},
         Simulator::StandIn,
         Arrange::Nothing,
         {"hide"},
         0,
         2},
        {"3", {"3"}, {}, Simulator::None, Arrange::Nothing, {w3, Box(ReadyMessage(3))}, 0, 3},
        // The selector could not step to it; the command line can.
        {"5 with 3 missing",
         {"5"},
         {.set3 = false},
         Simulator::None,
         Arrange::Nothing,
         {w3, rowOff[0], rowOff[1], rowOff[2], Box(ReadyMessage(5))},
         0,
         5},
        {"10", {"10"}, {}, Simulator::StandIn, Arrange::Nothing, {"hide"}, 0, 10},
        {"7 missing", {"7"}, {}, Simulator::None, Arrange::Nothing, {w3, e0F}, 1, 0},
        {"0", {"0"}, {}, Simulator::None, Arrange::Nothing, {bad}, 2, 0},
        {"11", {"11"}, {}, Simulator::None, Arrange::Nothing, {bad}, 2, 0},
        {"x", {"x"}, {}, Simulator::None, Arrange::Nothing, {bad}, 2, 0},
        {"02", {"02"}, {}, Simulator::None, Arrange::Nothing, {bad}, 2, 0},
        {"+2", {"+2"}, {}, Simulator::None, Arrange::Nothing, {bad}, 2, 0},
        {"an empty argument", {""}, {}, Simulator::None, Arrange::Nothing, {bad}, 2, 0},
        {"two arguments", {"1", "2"}, {}, Simulator::None, Arrange::Nothing, {bad}, 2, 0},
        // The start-up checks end the program before any switch.
        {"2 without 1.cfg",
         {"2"},
         {.set1 = false},
         Simulator::StandIn,
         Arrange::Nothing,
         {e5, "end"},
         1,
         0},
        {"2, fs9.cfg read-only",
         {"2"},
         {},
         Simulator::StandIn,
         Arrange::ReadOnlySettings,
         {Box(SwitchFailedMessage(2))},
         1,
         0},
        {"1, the start fails",
         {"1"},
         {},
         Simulator::Unstartable,
         Arrange::Nothing,
         {Box(SimulatorNotStartedMessage(1))},
         1,
         1},
        {"2 while the simulator runs",
         {"2"},
         {},
         Simulator::Running,
         Arrange::Nothing,
         {Box(SimulatorRunningMessage())},
         3,
         0},
        {"2 while another switch is at work",
         {"2"},
         {},
         Simulator::StandIn,
         Arrange::OtherSwitch,
         {Box(BusyMessage())},
         3,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleTree tree;
        LayOut(tree, c.files);
        for (int n : {5, 7, 10}) {
            if (n != 7) {
                WriteBytes(tree.Set(n), "[KEYBOARD_MAIN]\r\nA=SET_" + std::to_string(n) + "\r\n");
            }
        }
        std::optional<AlreadyRunningSimulator> running;
        std::optional<SimulatorStartRecord> record;
        std::optional<UnstartableSimulator> unstartable;
        switch (c.simulator) {
            case Simulator::None:
                break;
            case Simulator::StandIn:
                SimulatorStartRecord::Place(tree.Simulator());
                record.emplace(tree.dir);
                break;
            case Simulator::Unstartable:
                unstartable.emplace(tree);
                break;
            case Simulator::Running:
                SimulatorStartRecord::Place(tree.Simulator());
                running.emplace(tree);
                ASSERT_GT(running->pid(), 0);
                record.emplace(tree.dir);
                break;
        }
        if (c.arrange == Arrange::ReadOnlySettings) {
            MakeReadOnly(tree.Settings());
        }
        platform::FolderLock otherSwitch;
        if (c.arrange == Arrange::OtherSwitch) {
            platform::Status status = platform::Status::Ok();
            ASSERT_EQ(otherSwitch.Take(tree.SettingsDir(), std::chrono::milliseconds(0), status),
                      platform::FolderLock::Outcome::Taken);
        }
        const std::string before = ReadBytes(tree.Settings());

        const ProgramRun run = RunWith(tree, c.arguments);

        EXPECT_EQ(run.log, c.log);
        EXPECT_EQ(run.status, c.status);
        if (c.inForce == 0) {
            EXPECT_EQ(ReadBytes(tree.Settings()), before) << "nothing is written";
            // A refused "fs9.cfg" is found once the backup is made.
            EXPECT_EQ(std::filesystem::exists(platform::FsPath(tree.Backup())),
                      c.arrange == Arrange::ReadOnlySettings);
        } else {
            EXPECT_EQ(SetInForce(tree), c.inForce);
        }
        if (record && c.status == window::kDone) {
            EXPECT_EQ(record->Recorded(), SimulatorStartRecord::Expected(tree, tree.Simulator()));
        } else if (record) {
            EXPECT_FALSE(record->Started());
        }
        if (c.arrange == Arrange::ReadOnlySettings) {
            MakeWritable(tree.Settings());
        }
    }
}

// The boxes that tell why: a set that is not there as a check tells it, with the file
// and its reason in the details; arguments that name no set, with what was given.
TEST(FormCommandLine, AMissingSetIsToldAsACheckTellsItAndABadArgumentByWhatWasGiven) {
    SampleTree tree;
    LayOut(tree, {});
    SimulatorStartRecord::Place(tree.Simulator());
    const SimulatorStartRecord record(tree.dir);

    const ProgramRun missing = RunWith(tree, {"7"});
    ASSERT_EQ(missing.boxes.size(), 1u);
    const Message& box = missing.boxes[0];
    EXPECT_EQ(box.text, text::Windows1251<"Внимание! Не удалось прочитать набор «7.cfg».">);
    EXPECT_EQ(box.kind, switcher::MessageKind::Error);
    ASSERT_TRUE(box.cause.has_value());
    EXPECT_TRUE(IsFileNamed(box.cause->file, "7.cfg")) << box.cause->file;
    EXPECT_EQ(box.cause->kind, switcher::FailureKind::NotFound);
    EXPECT_FALSE(box.details.empty());
    EXPECT_FALSE(record.Started());

    const ProgramRun bad = RunWith(tree, {"+2"});
    ASSERT_EQ(bad.boxes.size(), 1u);
    EXPECT_EQ(bad.boxes[0].text, switcher::BadArgumentMessage({"+2"}).text);
    EXPECT_NE(bad.boxes[0].text.find("+2"), std::string::npos);
}
