#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "switcher/Messages.h"
#include "switcher/RecordingWindow.h"
#include "switcher/SampleTree.h"
#include "switcher/Switcher.h"

namespace fs = std::filesystem;
using switcher::Message;

namespace {

// Puts a stand-in `wine` first on PATH for the lifetime of the object. It
// records its arguments, WINEPREFIX and working folder, one per line, into
// `record` (written whole, then renamed, so a reader never sees half of it).
class StandInWine {
  public:
    explicit StandInWine(const TempDir& dir, bool present = true)
        : record(dir / "wine-record"), oldPath_(std::getenv("PATH")) {
        const std::string bin = dir / "bin";
        fs::create_directories(bin);
        if (present) {
            WriteBytes(bin + "/wine",
                       "#!/bin/sh\n"
                       "{ for a in \"$@\"; do printf 'arg:%s\\n' \"$a\"; done\n"
                       "  printf 'prefix:%s\\n' \"$WINEPREFIX\"\n"
                       "  printf 'cwd:%s\\n' \"$(pwd)\"; } > '" +
                           record +
                           ".tmp'\n"
                           "mv '" +
                           record + ".tmp' '" + record + "'\n");
            chmod((bin + "/wine").c_str(), 0755);
        }
        // Without a stand-in, PATH holds nothing else, so no real wine is found.
        const std::string path = present ? bin + ":" + oldPath_ : bin;
        setenv("PATH", path.c_str(), 1);
    }
    ~StandInWine() { setenv("PATH", oldPath_.c_str(), 1); }

    // What the stand-in recorded; waits for the detached process to finish.
    std::string Recorded() const {
        for (int i = 0; i < 2000 && !fs::exists(record); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return fs::exists(record) ? ReadBytes(record) : "(wine never ran)";
    }

    const std::string record;

  private:
    std::string oldPath_;
};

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

}  // namespace

TEST(SwitchCommands, ReportOrLaunchAfterTheSwitch) {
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
            StandInWine wine(tree.dir);
            WriteBytes(tree.Settings(), "[KEYBOARD_MAIN]\r\nA=1\r\n");
            WriteBytes(tree.Set(c.set), "[KEYBOARD_MAIN]\r\nA=" + std::to_string(c.set) + "\r\n");
            if (outcome == Outcome::ApplyFails) {
                chmod(tree.Settings().c_str(), 0444);
            }
            if (outcome == Outcome::Simulator) {
                WriteBytes(tree.Simulator(), "MZ");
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
            if (outcome == Outcome::ApplyFails) {
                EXPECT_EQ(window.messages.at(0).text, switcher::SwitchFailedMessage(c.set).text);
                EXPECT_EQ(window.messages.at(0).kind, switcher::MessageKind::Error);
            }
            if (outcome == Outcome::NoSimulator) {
                EXPECT_EQ(window.messages.at(0).text, switcher::ReadyMessage(c.set).text);
                EXPECT_EQ(window.messages.at(0).kind, switcher::MessageKind::Information);
            }
            if (outcome == Outcome::Simulator) {
                EXPECT_EQ(wine.Recorded(), "arg:" + tree.Simulator() + "\nprefix:" + tree.Prefix() +
                                               "\ncwd:" + fs::current_path().string() + "\n");
            } else {
                EXPECT_FALSE(fs::exists(wine.record));
            }
        }
    }
}

TEST(SwitchCommands, HandAnAwkwardPathToWineUnchanged) {
    SampleTree tree;
    StandInWine wine(tree.dir);
    // Spaces, quotes, shell characters and Cyrillic (UTF-8) in the simulator's folder.
    const std::string simulatorDir =
        tree.dir / "Flight Sim \"9\" 'x'; $HOME `id` \xd0\x9f\xd0\xb8\xd0\xbb\xd0\xbe\xd1\x82";
    WriteBytes(simulatorDir + "/FS9.EXE", "MZ");  // found ignoring case
    WriteBytes(simulatorDir + "/Redazo/2.cfg", "");
    WriteBytes(tree.Settings(), "");
    RecordingWindow window;
    switcher::Switcher core(window, {simulatorDir + "/Redazo/redazo", tree.Prefix()});
    core.FormCreate();

    core.b_secondaryClick();

    EXPECT_EQ(window.events, std::vector<std::string>{"end"});
    EXPECT_EQ(wine.Recorded(), "arg:" + simulatorDir + "/FS9.EXE\nprefix:" + tree.Prefix() +
                                   "\ncwd:" + fs::current_path().string() + "\n");
}

TEST(SwitchCommands, EndEvenWhenWineIsMissingAndSaySoOnStandardError) {
    SampleTree tree;
    StandInWine noWine(tree.dir, /*present=*/false);
    WriteBytes(tree.Settings(), "");
    WriteBytes(tree.Set(1), "");
    WriteBytes(tree.Simulator(), "MZ");
    RecordingWindow window;
    switcher::Switcher core(window, tree.Environment());
    core.FormCreate();

    testing::internal::CaptureStderr();
    core.b_primaryClick();
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(window.events, std::vector<std::string>{"end"});
    EXPECT_EQ(errors, "redazo: cannot start the simulator " + tree.Simulator() +
                          ": wine: not found on PATH\n");
}
