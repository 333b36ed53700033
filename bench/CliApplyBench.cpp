// `redazo-cli apply 2` as a whole process, as a pilot's script runs it, on a
// settings file of about 400 KB (60 controls sections of 100 keys, every one of
// them replaced). Beside it the floor of the profile replacement: read both
// files and replace the settings file once with the safe replacement (fsync
// included), in this process, parsing nothing.
//
//   CliApplyFloor    the floor
//   CliApply         the whole process: start, folders, simulator guard,
//                    backup, write probe, replacement, save
//   CliStart         `redazo-cli --version`: what starting the process costs
//   CliApplyVsFloor  floor and process in turn within each iteration, so both
//                    meet the same disk; its x_floor is the ratio to trust
//
// Run as: redazo-bench --benchmark_filter=CliApply
// The temporary folder follows TMPDIR. A summary goes to stderr at the end.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "FileSystemName.h"
#include "Runs.h"
#include "SettingsFixture.h"
#include "SwitchFloor.h"
#include "platform/FileIo.h"

extern char** environ;

namespace {

using bench::Runs;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// A Wine prefix as a pilot has it, with the 400 KB settings file and set 2.
class Prefix {
  public:
    static Prefix& Get() {
        static Prefix prefix;
        return prefix;
    }
    ~Prefix() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path root;
    std::string programDir;
    std::string settingsPath;
    std::string setPath;
    std::string fileSystem;
    size_t settingsSize = 0;

  private:
    Prefix() {
        std::string pattern = (fs::temp_directory_path() / "redazo-cli-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        root = pattern;
        const fs::path settingsDir = root / "drive_c/users/pilot/AppData/Roaming/Microsoft/FS9";
        fs::create_directories(settingsDir);
        fs::create_directories(root / "drive_c/FS9/Redazo");
        fs::create_directories(root / "dosdevices");
        fs::create_directory_symlink("../drive_c", root / "dosdevices/c:");
        programDir = (root / "drive_c/FS9/Redazo").string();
        settingsPath = (settingsDir / "fs9.cfg").string();
        setPath = programDir + "/2.cfg";
        const bench::SettingsFixture fixture = bench::MakeSettingsFixture();
        settingsSize = fixture.settings.size();
        const std::string registry =
            "WINE REGISTRY Version 2\n\n"
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] "
            "1700000000\n\"AppData\"=\"C:\\\\users\\\\pilot\\\\AppData\\\\Roaming\"\n";
        if (!platform::ReplaceFileSafely((root / "user.reg").string(), registry) ||
            !platform::ReplaceFileSafely(settingsPath, fixture.settings) ||
            !platform::ReplaceFileSafely(setPath, fixture.controlSet)) {
            throw std::runtime_error("cannot write the fixture files");
        }
        fileSystem = bench::FileSystemName(root);
    }
};

// Runs redazo-cli with `arguments`, output to /dev/null; its exit status, or -1.
int RunCli(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), REDAZO_CLI_PATH);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

bool Apply(const Prefix& prefix) {
    return RunCli({"--prefix", prefix.root.string(), "--program-dir", prefix.programDir, "apply",
                   "2"}) == 0;
}

struct Summary {
    Runs floor, apply, start, pairedFloor, pairedApply;
    size_t fileSize = 0;
    std::string fileSystem;

    ~Summary() {
        if (fileSize == 0) {
            return;
        }
        auto ms = [](const Runs& runs) { return runs.Median() * 1e3; };
        std::fprintf(stderr, "\nredazo-cli apply 2 on %s, settings file %zu bytes:\n",
                     fileSystem.c_str(), fileSize);
        if (!apply.Empty() && !floor.Empty()) {
            std::fprintf(stderr, "  run apart:   apply %.3f ms, floor %.3f ms, ratio %.2f\n",
                         ms(apply), ms(floor), apply.Median() / floor.Median());
        }
        if (!pairedApply.Empty()) {
            std::fprintf(stderr, "  run in turn: apply %.3f ms, floor %.3f ms, ratio %.2f\n",
                         ms(pairedApply), ms(pairedFloor),
                         pairedApply.Median() / pairedFloor.Median());
        }
        if (!start.Empty()) {
            std::fprintf(stderr, "  starting the process alone (--version): %.3f ms\n", ms(start));
        }
    }
} summary;

const Prefix& Prepare(benchmark::State& state) {
    const Prefix& prefix = Prefix::Get();
    state.SetLabel(prefix.fileSystem);
    summary.fileSystem = prefix.fileSystem;
    summary.fileSize = prefix.settingsSize;
    return prefix;
}

void CliApplyFloor(benchmark::State& state) {
    const Prefix& prefix = Prepare(state);
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        if (!bench::SwitchFloor(prefix.settingsPath, prefix.setPath)) {
            state.SkipWithError("file access failed");
            return;
        }
    }
    summary.floor.Add(state, Clock::now() - start);
}

void CliApply(benchmark::State& state) {
    const Prefix& prefix = Prepare(state);
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        // Every run replaces all 60 sections again: the same work each time.
        if (!Apply(prefix)) {
            state.SkipWithError("redazo-cli apply 2 failed");
            return;
        }
    }
    summary.apply.Add(state, Clock::now() - start);
}

void CliStart(benchmark::State& state) {
    Prepare(state);
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        if (RunCli({"--version"}) != 0) {
            state.SkipWithError("redazo-cli --version failed");
            return;
        }
    }
    summary.start.Add(state, Clock::now() - start);
}

void CliApplyVsFloor(benchmark::State& state) {
    const Prefix& prefix = Prepare(state);
    Seconds floorSpent{0}, applySpent{0};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (!bench::SwitchFloor(prefix.settingsPath, prefix.setPath)) {
            state.SkipWithError("file access failed");
            return;
        }
        const Clock::time_point middle = Clock::now();
        if (!Apply(prefix)) {
            state.SkipWithError("redazo-cli apply 2 failed");
            return;
        }
        floorSpent += middle - start;
        applySpent += Clock::now() - middle;
    }
    summary.pairedFloor.Add(state, floorSpent);
    summary.pairedApply.Add(state, applySpent);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floorSpent.count() * 1e3 / iterations;
    state.counters["apply_ms"] = applySpent.count() * 1e3 / iterations;
    state.counters["x_floor"] = applySpent / floorSpent;
}

}  // namespace

BENCHMARK(CliApplyFloor)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CliApply)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CliStart)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CliApplyVsFloor)->UseRealTime()->Unit(benchmark::kMillisecond);
