#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/CliFixture.h"
#include "cli/Commands.h"
#include "cli/LastingSimulator.h"
#include "cli/Session.h"
#include "platform/FolderLock.h"
#include "platform/FsPath.h"
#include "platform/PathParts.h"
#include "platform/SimulatorProcess.h"
#include "switcher/Messages.h"
#include "switcher/RecordingPrompter.h"
#include "switcher/SimulatorStartRecord.h"
#include "switcher/Switcher.h"

using Stream = RunningProgram::Stream;

// Two switches of one settings folder at the same moment: the first, held inside its
// work, has the folder's lock. Meanwhile the window refuses (0x012) and writes nothing;
// a second redazo-cli says once that it waits, and once the first has switched and
// started the simulator, it finds that simulator and stops (exit status 3). The
// simulator is started once, and the backup holds fs9.cfg as it was before the switch.
TEST(OneSwitchAtATime, ASecondSwitchWaitsAndFindsTheSimulatorTheFirstStarted) {
    CliFixture f;
    TempDir scratch;
    LastingSimulator simulator(scratch, f.tree.Simulator());
    f.session.Prepare();
    std::vector<std::string> first = f.session.Arguments(f.tree);
    std::vector<std::string> second = first;
    first.insert(first.end(), {"apply", "2", "--launch"});
    second.insert(second.end(), {"apply", "1", "--launch"});

    RunningProgram held(REDAZO_HELD_CLI_PATH, first, simulator.Environment());
    ASSERT_EQ(held.ReadLine(Stream::Out), "paused") << held.ReadRest(Stream::Err);
    // The files but the one the first is writing, which Windows keeps to its writer.
    const auto files = [&f] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(f.tree.dir.path())) {
            const std::string path = platform::Utf8Path(entry.path());
            if (entry.is_regular_file() && !entry.is_symlink() &&
                !platform::NameOf(path).starts_with(".")) {
                files[path] = ReadBytes(path);
            }
        }
        return files;
    };
    const auto meanwhile = files();

    {
        // A simulator the window would start only records its start.
        const SimulatorStartRecord startedByWindow(scratch);
        RecordingPrompter prompter;
        switcher::Switcher window(prompter, f.tree.Environment());
        prompter.Note(window.FormCreate());
        prompter.Note(window.b_anotherClick(3));
        EXPECT_FALSE(window.SaveControlSet(4));
        EXPECT_EQ(window.SaveAsNewSet(), std::nullopt);
        window.RestoreBackup();
        const std::string busy = Box(switcher::BusyMessage());
        EXPECT_EQ(prompter.events,
                  (std::vector<std::string>{busy, "refused: another switch", busy, busy, busy}));
        EXPECT_EQ(files(), meanwhile);
        EXPECT_FALSE(startedByWindow.Started());
    }

    RunningProgram waiting(REDAZO_CLI_PATH, second, simulator.Environment());
    EXPECT_EQ(waiting.ReadLine(Stream::Err),
              f.Expand("redazo-cli: waiting for another switch of {settings-dir} to end"));

    held.Write("g");
    ASSERT_EQ(held.ReadLine(Stream::Out), "started");
    simulator.AwaitRunning();
    const std::optional<int> running = platform::RunningSimulator(f.tree.Prefix());
    ASSERT_TRUE(running);
    held.Write("g");
    EXPECT_EQ(held.ReadLine(Stream::Out), "done 0");

    EXPECT_EQ(waiting.Wait(), 3);
    EXPECT_EQ(waiting.ReadRest(Stream::Out), "");
    const std::string said = waiting.ReadRest(Stream::Err);
    const std::string where = f.tree.Prefix().empty() ? "" : " in " + f.tree.Prefix();
    EXPECT_EQ(said.substr(0, said.find(" (process ")),
              "redazo-cli: the simulator is running" + where);
    EXPECT_EQ(simulator.Starts(), 1);
    EXPECT_EQ(ReadBytes(f.tree.Settings()), fixtures::kExpectedAfterSet2);
    EXPECT_EQ(ReadBytes(f.tree.Backup()), fixtures::kSettings);

    held.CloseInput();
    EXPECT_EQ(held.Wait(), 0);
}

// redazo-cli waits for another switch of the folder only so long: then it says that it
// gave up and that nothing was done, with exit status 3. (It waits a minute; here less.)
TEST(OneSwitchAtATime, RedazoCliGivesUpAfterItsWait) {
    struct Case {
        std::vector<std::string> command;
        std::function<int(cli::Session&, const cli::Arguments&, cli::Output&)> run;
    };
    const Case cases[] = {
        {{"apply", "2"}, cli::Apply},
        {{"save", "3"}, cli::Save},
        {{"restore"}, cli::Restore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command[0]);
        CliFixture f;
        WriteBytes(f.tree.Backup(), "old settings");
        std::vector<std::string> line = f.session.Arguments(f.tree);
        line.insert(line.end(), c.command.begin(), c.command.end());
        const cli::ParsedArguments parsed = cli::ParseArguments(line);
        ASSERT_EQ(parsed.error, "");
        std::ostringstream out, err;
        cli::Output output{out, err, false};
        cli::Session session(parsed.arguments, switcher::Invocation{}, output);
        std::string error, warning;
        ASSERT_TRUE(session.Open(error, warning)) << error;
        session.SetPatience(std::chrono::milliseconds(250));
        platform::FolderLock other;
        platform::Status status = platform::Status::Ok();
        ASSERT_EQ(other.Take(f.tree.SettingsDir(), std::chrono::milliseconds(0), status),
                  platform::FolderLock::Outcome::Taken);
        const auto before = f.Files();

        EXPECT_EQ(c.run(session, parsed.arguments, output), 3);

        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), f.Expand("redazo-cli: waiting for another switch of {settings-dir} "
                                      "to end\nredazo-cli: another switch of {settings-dir} has "
                                      "not ended after 250 ms; nothing was done. Try again when "
                                      "it has ended\n"));
        EXPECT_EQ(f.Files(), before);
    }
}
