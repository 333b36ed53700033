// A whole switch, ApplyControlSet, on a settings file of about 400 KB (60
// controls sections of 100 keys) inside a Wine-prefix-shaped folder: backup,
// the two probe writes, the replacement and the save. Beside it, in the same
// iteration so that both meet the same disk, the floor: read both files and
// replace the settings file once, parsing nothing. The switch writes the file
// three times and the backup once, each a safe whole-file write, so its target
// is within 5x of the floor.
//
// Run as: redazo-bench --benchmark_filter=ApplyControlSet

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "DecliningPrompter.h"
#include "FileSystemName.h"
#include "SettingsFixture.h"
#include "SwitchFloor.h"
#include "platform/FileIo.h"
#include "switcher/Switcher.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A prefix with user.reg, the drive link, the settings file and set 2.
struct Tree {
    Tree() {
        std::string pattern = (fs::temp_directory_path() / "redazo-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        const bench::SettingsFixture fixture = bench::MakeSettingsFixture();
        settings = (root / "drive_c/users/pilot/AppData/Roaming/Microsoft/FS9/fs9.cfg").string();
        controlSet = (root / "drive_c/FS9/Redazo/2.cfg").string();
        Write(settings, fixture.settings);
        Write(controlSet, fixture.controlSet);
        Write(
            root / "user.reg",
            "WINE REGISTRY Version 2\n\n"
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] 1\n"
            "\"AppData\"=\"C:\\\\users\\\\pilot\\\\AppData\\\\Roaming\"\n");
        fs::create_directories(root / "dosdevices");
        fs::create_directory_symlink("../drive_c", root / "dosdevices/c:");
        fileSize = fixture.settings.size();
        fileSystem = bench::FileSystemName(root.string());
    }
    ~Tree() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path root;
    std::string settings;
    std::string controlSet;
    size_t fileSize = 0;
    std::string fileSystem;
};

void ApplyControlSetVsFloor(benchmark::State& state) {
    Tree tree;
    DecliningPrompter prompter;
    switcher::Switcher core(
        prompter, {(tree.root / "drive_c/FS9/Redazo/redazo").string(), tree.root.string()});
    core.FormCreate();
    state.SetLabel(tree.fileSystem);

    Seconds floorSpent{0};
    Seconds applySpent{0};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (!bench::SwitchFloor(tree.settings, tree.controlSet)) {
            state.SkipWithError("file access failed");
            return;
        }
        const Clock::time_point middle = Clock::now();
        if (!core.ApplyControlSet(2)) {
            state.SkipWithError(("switch failed: " + core.LastFailure()).c_str());
            return;
        }
        floorSpent += middle - start;
        applySpent += Clock::now() - middle;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floorSpent.count() * 1e3 / iterations;
    state.counters["apply_ms"] = applySpent.count() * 1e3 / iterations;
    state.counters["x_floor"] = applySpent / floorSpent;
    std::fprintf(stderr,
                 "\nApplyControlSet on %s, settings file %zu bytes: switch %.3f ms, floor %.3f "
                 "ms, ratio %.2f (target 5.00 or less)\n",
                 tree.fileSystem.c_str(), tree.fileSize, applySpent.count() * 1e3 / iterations,
                 floorSpent.count() * 1e3 / iterations, applySpent / floorSpent);
}

}  // namespace

BENCHMARK(ApplyControlSetVsFloor)->UseRealTime()->Unit(benchmark::kMillisecond);
