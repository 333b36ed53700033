#include "platform/SimulatorProcess.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TempDir.h"
#include "win32/StandInSimulator.h"

// On Windows any process whose program file is named "fs9.exe" is the simulator; the
// prefix means nothing. The stand-in runs from copies under other names.
TEST(SimulatorProcess, FindsARunningProgramNamedFs9Exe) {
    struct Case {
        const char* name;
        bool found;
    };
    const Case cases[] = {
        {"fs9.exe", true},     {"FS9.EXE", true},      {"Fs9.Exe", true},
        {"notfs9.exe", false}, {"fs9.exe.bak", false}, {"fs9.com", false},
    };
    TempDir dir;
    EXPECT_FALSE(platform::RunningSimulator(""));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = dir / c.name;  // a folder of its own for each copy
        RunningStandInSimulator simulator(folder + "\\" + c.name);
        ASSERT_GT(simulator.pid(), 0);

        const std::optional<int> found = platform::RunningSimulator("C:\\unused");

        EXPECT_EQ(found, c.found ? std::optional<int>(simulator.pid()) : std::nullopt);
        simulator.End();
        EXPECT_FALSE(platform::RunningSimulator("")) << "gone once it has ended";
    }
}
