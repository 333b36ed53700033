#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "cli/CliFixture.h"
#include "posix/LaidOutWine.h"
#include "posix/PeHeader.h"

// `where` tells the prefix's kind and the simulator's machine, and, when the start's Wine
// has no 32-bit part while one of them needs it, says so as the start's problem, with the
// mend. FS9 is a 32-bit program; nothing is started.

namespace fs = std::filesystem;

namespace {

const std::string kOtherWine =
    "; use a Wine that has one: another runner in the launcher, or one that WINE names\n";
const std::string kDebianMend =
    "; add it: sudo dpkg --add-architecture i386 && sudo apt update && sudo apt install "
    "wine32:i386\n";

// The sample prefix's system.reg, of kind `arch`; none when empty.
void SystemReg(const CliFixture& f, const std::string& arch) {
    const std::string path = f.tree.Prefix() + "/system.reg";
    if (arch.empty()) {
        fs::remove(path);
        return;
    }
    WriteBytes(path, "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=" +
                         arch + "\n\n[Software\\\\Wine] 1700000000\n");
}

// The simulator's program for `machine`; 0: "MZ" alone, no program.
void Simulator(const CliFixture& f, uint16_t machine) {
    WriteBytes(f.tree.Simulator(), machine ? PeHeader(machine) : "MZ");
}

// What `where` says from "prefix-arch:" on.
std::string Tail(const CliResult& where) {
    return where.out.substr(std::min(where.out.find("prefix-arch: "), where.out.size()));
}

}  // namespace

TEST(WhereArchitecture, TellsWhenTheStartsWineCannotRunTheSimulator) {
    CliFixture f;
    TempDir dir;
    const std::string home = dir / "home";
    fs::create_directories(home);
    const std::string full = LaidOutRunner(dir / "runners/full", true);
    const std::string only64 = LaidOutRunner(dir / "runners/only64", false);
    const std::string missing = dir / "runners/missing/bin/wine";
    struct Case {
        const char* what;
        std::string arch;  // of the prefix; empty: no system.reg
        uint16_t machine;  // of fs9.exe; 0: no program
        std::string wine;
        std::string lines;
    };
    const auto start = [](const std::string& wine) {
        return "start: " + wine + " {simulator}\nstart-from: WINE\n";
    };
    const Case cases[] = {
        {"FS9 (i386), a Wine with a 32-bit part", "win64", kMachineI386, full,
         "prefix-arch: win64\nsimulator-arch: i386\n" + start(full)},
        {"FS9 (i386), a Wine without", "win64", kMachineI386, only64,
         "prefix-arch: win64\nsimulator-arch: i386\n" + start(only64) + "start-problem: " + only64 +
             " has no 32-bit part, which fs9.exe (i386) needs" + kOtherWine},
        {"a 64-bit program in a win32 prefix, a Wine without", "win32", kMachineX86_64, only64,
         "prefix-arch: win32\nsimulator-arch: x86-64\n" + start(only64) + "start-problem: " +
             only64 + " has no 32-bit part, which the prefix (win32) needs" + kOtherWine},
        {"FS9 in a win32 prefix, a Wine without", "win32", kMachineI386, only64,
         "prefix-arch: win32\nsimulator-arch: i386\n" + start(only64) + "start-problem: " + only64 +
             " has no 32-bit part, which fs9.exe (i386) and the prefix (win32) need" + kOtherWine},
        {"FS9 in a win32 prefix, a Wine with a 32-bit part", "win32", kMachineI386, full,
         "prefix-arch: win32\nsimulator-arch: i386\n" + start(full)},
        {"a 64-bit program in a win64 prefix, a Wine without", "win64", kMachineX86_64, only64,
         "prefix-arch: win64\nsimulator-arch: x86-64\n" + start(only64)},
        {"neither kind known: nothing said", "", 0, only64,
         "prefix-arch: unknown\nsimulator-arch: unknown\n" + start(only64)},
        {"a missing Wine: that problem alone", "win32", kMachineI386, missing,
         "prefix-arch: win32\nsimulator-arch: i386\n" + start(missing) +
             "start-problem: " + missing + ": the Wine that WINE names is missing\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SystemReg(f, c.arch);
        Simulator(f, c.machine);
        const CliResult where = f.Run({"where"}, {"HOME=" + home, "WINE=" + c.wine});
        EXPECT_EQ(where.status, 0) << where.err;
        EXPECT_EQ(Tail(where), f.Expand(c.lines));
    }
}

// A launcher's own command starts the simulator with the launcher's runner: that runner is
// the Wine looked at.
TEST(WhereArchitecture, LooksAtTheRunnerOfALaunchersOwnCommand) {
    CliFixture f;
    TempDir dir;
    const std::string home = dir / "home";
    const std::string bin = dir / "bin";
    WriteBytes(bin + "/lutris", "#!/bin/sh\n");
    chmod((bin + "/lutris").c_str(), 0755);
    WriteBytes(home + "/.config/lutris/games/fs9-1700000000.yml",
               f.Expand("game:\n  exe: {simulator}\n  prefix: {prefix}\nwine:\n  version: "
                        "lutris-7.2-2-x86_64\n"));
    const std::string runner =
        LaidOutRunner(home + "/.local/share/lutris/runners/wine/lutris-7.2-2-x86_64", false);
    Simulator(f, kMachineI386);

    const CliResult where = f.Run({"where"}, {"HOME=" + home, "PATH=" + bin});

    EXPECT_EQ(where.status, 0) << where.err;
    EXPECT_EQ(Tail(where),
              f.Expand("prefix-arch: unknown\nsimulator-arch: i386\nstart: " + bin +
                       "/lutris lutris:rungame/fs9\nstart-from: lutris\n"
                       "start-problem: " +
                       runner + " has no 32-bit part, which fs9.exe (i386) needs" + kOtherWine));
}

// Debian's Wine without wine32, as a Debian pilot has it first (and as our machines have it):
// the mend is Debian's wine32.
TEST(WhereArchitecture, NamesDebiansWine32ForDebiansWine) {
    std::error_code error;
    if (!fs::exists("/usr/lib/wine/wine64", error) || fs::exists("/usr/lib/wine/wine", error) ||
        !fs::exists("/usr/bin/wine", error)) {
        GTEST_SKIP() << "no Debian Wine without wine32 on this machine";
    }
    CliFixture f;
    TempDir home;
    Simulator(f, kMachineI386);

    const CliResult where =
        f.Run({"where"}, {"HOME=" + home.path().string(), "PATH=/usr/bin:/bin"});

    EXPECT_EQ(where.status, 0) << where.err;
    EXPECT_EQ(Tail(where),
              f.Expand("prefix-arch: unknown\nsimulator-arch: i386\n"
                       "start: /usr/bin/wine {simulator}\nstart-from: PATH\n"
                       "start-problem: /usr/bin/wine has no 32-bit part (Debian's wine32), which "
                       "fs9.exe (i386) needs" +
                       kDebianMend));
}
