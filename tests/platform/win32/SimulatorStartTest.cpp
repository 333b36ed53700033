#include "platform/SimulatorStart.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/FsPath.h"
#include "win32/StandInSimulator.h"

namespace {

std::string CurrentFolder() {
    return platform::Utf8Path(std::filesystem::current_path());
}

}  // namespace

// The shell starts the program as a double click does: no parameters, in our current
// folder. A path with spaces and Cyrillic letters reaches it whole.
TEST(SimulatorStart, StartsTheProgramThroughTheShell) {
    TempDir dir;
    StandInRecord record(dir);
    const std::string program =
        dir / "Flight Simulator 9 \xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82\\fs9.exe";
    PlaceStandInSimulator(program);

    const platform::Status started =
        platform::StartSimulator(platform::PlanSimulatorStart("", program)).status;

    ASSERT_TRUE(started.ok()) << started.message();
    const std::string recorded = record.Recorded();
    const size_t firstBreak = recorded.find('\n');
    const size_t secondBreak = recorded.find('\n', firstBreak + 1);
    ASSERT_NE(secondBreak, std::string::npos) << recorded;
    EXPECT_EQ(recorded.substr(0, firstBreak), program);
    const std::string commandLine = recorded.substr(firstBreak + 1, secondBreak - firstBreak - 1);
    EXPECT_TRUE(commandLine == program || commandLine == "\"" + program + "\"") << commandLine;
    EXPECT_EQ(recorded.substr(secondBreak + 1), CurrentFolder() + "\n");
}

TEST(SimulatorStart, FailsWhenTheProgramCannotBeStarted) {
    TempDir dir;
    WriteBytes(dir / "fs9.exe", "MZ");  // not a program
    struct Case {
        std::string program;
        int error;
    };
    const Case cases[] = {
        {dir / "missing\\fs9.exe", ENOENT},
        {dir / "fs9.exe", ENOEXEC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const platform::Status started =
            platform::StartSimulator(platform::PlanSimulatorStart("", c.program)).status;
        EXPECT_FALSE(started.ok());
        EXPECT_EQ(started.error(), c.error) << started.message();
        EXPECT_NE(started.message().find("ShellExecuteW"), std::string::npos) << started.message();
    }
}
