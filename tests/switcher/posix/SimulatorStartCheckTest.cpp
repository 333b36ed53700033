#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TempDir.h"
#include "posix/LaidOutWine.h"
#include "posix/PeHeader.h"
#include "posix/ScopedVariable.h"
#include "switcher/Messages.h"
#include "switcher/RecordingPrompter.h"
#include "switcher/SampleTree.h"
#include "switcher/Switcher.h"

// The check after the start-up checks: 0x016 when the Wine that would start the simulator
// has no 32-bit part while the simulator or the prefix needs one; nothing otherwise.
TEST(SimulatorStartCheck, WarnsWhenTheStartsWineCannotRunTheSimulator) {
    TempDir dir;
    const std::string full = LaidOutRunner(dir / "full", true);
    const std::string only64 = LaidOutRunner(dir / "only64", false);
    const std::string unknown = dir / "old/wine";  // a Wine of no layout known
    WriteBytes(unknown, "#!/bin/sh\n");
    struct Case {
        const char* what;
        std::string wine;
        uint16_t machine;                  // 0: no fs9.exe
        std::string arch;                  // of the prefix; empty: no system.reg
        std::vector<std::string> details;  // its lines; none: no box
    };
    const std::string kind = "fs9.exe — 32-битная программа (i386).";
    const std::string mend =
        "Выберите Wine с 32-битной частью: другой раннер в лаунчере или Wine, который называет "
        "переменная WINE.";
    const Case cases[] = {
        {"FS9, a Wine without a 32-bit part",
         only64,
         kMachineI386,
         "win64",
         {"Wine: " + only64 + " — нет 32-битной части.", kind, mend}},
        {"FS9 in a win32 prefix, a Wine without",
         only64,
         kMachineI386,
         "win32",
         {"Wine: " + only64 + " — нет 32-битной части.", kind, "Префикс Wine — 32-битный (win32).",
          mend}},
        {"a 64-bit program in a win32 prefix, a Wine without",
         only64,
         kMachineX86_64,
         "win32",
         {"Wine: " + only64 + " — нет 32-битной части.", "Префикс Wine — 32-битный (win32).",
          mend}},
        {"FS9, a Wine with a 32-bit part", full, kMachineI386, "win32", {}},
        {"a 64-bit program in a win64 prefix, a Wine without", only64, kMachineX86_64, "win64", {}},
        {"FS9, a Wine whose layout does not tell", unknown, kMachineI386, "win32", {}},
        {"no fs9.exe: no start is made", only64, 0, "win32", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedVariable wine("WINE", c.wine);
        SampleTree tree;
        if (c.machine) {
            WriteBytes(tree.Simulator(), PeHeader(c.machine));
        }
        if (!c.arch.empty()) {
            WriteBytes(tree.Prefix() + "/system.reg",
                       "WINE REGISTRY Version 2\n\n#arch=" + c.arch + "\n");
        }
        RecordingPrompter prompter;
        switcher::Switcher core(prompter, tree.Environment());
        prompter.Note(core.FormCreate());

        core.CheckSimulatorStart();

        if (c.details.empty()) {
            EXPECT_TRUE(prompter.events.empty());
            continue;
        }
        ASSERT_EQ(prompter.messages.size(), 1u);
        const switcher::Message& shown = prompter.messages[0];
        EXPECT_EQ(shown.title, switcher::NoWine32BitPartMessage({}, "").title);
        EXPECT_EQ(shown.kind, switcher::MessageKind::Warning);
        std::string details;
        for (const std::string& line : c.details) {
            details += (details.empty() ? "" : "\n") + line;
        }
        EXPECT_EQ(shown.details, details);
    }
}

// For Debian's Wine the details name the package and the commands that add it.
TEST(SimulatorStartCheck, NamesDebiansCommandsForDebiansWine) {
    platform::StartArchitecture found;
    found.simulatorArch = "i386";
    found.prefixArch = "win64";
    found.wineLacks32BitPart = true;
    found.debianWine = true;

    const switcher::Message message = switcher::NoWine32BitPartMessage(found, "/usr/bin/wine");

    EXPECT_EQ(message.details,
              "Wine: /usr/bin/wine — нет 32-битной части (пакета wine32 из Debian).\n"
              "fs9.exe — 32-битная программа (i386).\n"
              "Команды для Debian (в терминале):\n"
              "sudo dpkg --add-architecture i386 && sudo apt update && sudo apt install "
              "wine32:i386");
}
