// The replacement of the controls sections at a switch, on a settings file of
// about 400 KB (60 controls sections of 100 keys), through ProfileDocument:
// load the settings file and the control set, replace every controls section
// both hold as a switch does (switcher::ReplaceControlsSections), save once.
// Beside it the floor, the least any way of doing it must spend: read both
// files and replace the settings file once with the same safe replacement
// (fsync included), parsing nothing.
//
//   ProfileReplaceFloor     the floor
//   ProfileReplace          the replacement
//   ProfileReplaceVsFloor   both in turn within each iteration, so that both
//                           meet the same disk; its x_floor is the ratio to trust
//                           on a disk that others use at the same time
//   ProfileReplaceInMemory  the engine's own work: parse, replace, assemble
//
// Run as: redazo-bench --benchmark_filter=ProfileReplace
// The temporary folder follows TMPDIR; tmpfs and a disk give different pictures
// (on a disk the fsync dominates). A summary is printed to stderr at the end.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FileSystemName.h"
#include "HeapCounter.h"
#include "Runs.h"
#include "SettingsFixture.h"
#include "SwitchFloor.h"
#include "platform/FileIo.h"
#include "platform/ProfileFile.h"
#include "profile/ProfileDocument.h"
#include "switcher/ControlsReplacement.h"

namespace {

using bench::Runs;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The two files, written once into a fresh temporary folder, removed at exit.
class Files {
  public:
    static Files& Get() {
        static Files files;
        return files;
    }
    ~Files() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
    std::string settingsPath;
    std::string controlSetPath;
    bench::SettingsFixture fixture;
    std::string fileSystem;

  private:
    Files() : fixture(bench::MakeSettingsFixture()) {
        std::string pattern = (fs::temp_directory_path() / "redazo-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        folder = pattern;
        settingsPath = (folder / "fs9.cfg").string();
        controlSetPath = (folder / "1.cfg").string();
        fileSystem = bench::FileSystemName(folder);
        if (!platform::ReplaceFileSafely(settingsPath, fixture.settings) ||
            !platform::ReplaceFileSafely(controlSetPath, fixture.controlSet)) {
            throw std::runtime_error("cannot write the fixture files");
        }
    }
};

// One replacement as a switch makes it: load both files, replace, save once.
// Returns the number of sections replaced, or -1 on a failure.
int Replace(const Files& files) {
    profile::ProfileDocument settings;
    profile::ProfileDocument set;
    if (!platform::LoadProfile(files.settingsPath, settings) ||
        !platform::LoadProfile(files.controlSetPath, set)) {
        return -1;
    }
    const int replaced = switcher::ReplaceControlsSections(settings, set).sections;
    return platform::SaveProfile(files.settingsPath, settings) ? replaced : -1;
}

// What the runs measured, printed when the program ends.
struct Summary {
    Runs floor;
    Runs replace;
    Runs pairedFloor;
    Runs pairedReplace;
    Runs inMemory;
    size_t peakHeap = 0;
    size_t fileSize = 0;
    std::string fileSystem;

    ~Summary() {
        if (fileSize == 0) {
            return;
        }
        auto ms = [](const Runs& runs) { return runs.Median() * 1e3; };
        std::fprintf(stderr, "\nProfile replacement on %s, settings file %zu bytes:\n",
                     fileSystem.c_str(), fileSize);
        if (!replace.Empty() && !floor.Empty()) {
            std::fprintf(stderr, "  run apart:  replacement %.3f ms, floor %.3f ms, ratio %.2f\n",
                         ms(replace), ms(floor), replace.Median() / floor.Median());
        }
        if (!pairedReplace.Empty()) {
            std::fprintf(stderr,
                         "  run in turn: replacement %.3f ms, floor %.3f ms, ratio %.2f"
                         " (target 1.50 or less)\n",
                         ms(pairedReplace), ms(pairedFloor),
                         pairedReplace.Median() / pairedFloor.Median());
        }
        if (!inMemory.Empty()) {
            std::fprintf(stderr, "  the engine's work in memory: %.3f ms\n", ms(inMemory));
        }
        if (peakHeap != 0) {
            std::fprintf(stderr, "  peak heap %zu bytes, %.2f x the file (target 2.50 or less)\n",
                         peakHeap, static_cast<double>(peakHeap) / static_cast<double>(fileSize));
        }
    }
} summary;

const Files& Prepare(benchmark::State& state) {
    const Files& files = Files::Get();
    state.SetLabel(files.fileSystem);
    summary.fileSystem = files.fileSystem;
    summary.fileSize = files.fixture.settings.size();
    return files;
}

void ProfileReplaceFloor(benchmark::State& state) {
    const Files& files = Prepare(state);
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        if (!bench::SwitchFloor(files.settingsPath, files.controlSetPath)) {
            state.SkipWithError("file access failed");
            return;
        }
    }
    summary.floor.Add(state, Clock::now() - start);
}

void ProfileReplace(benchmark::State& state) {
    const Files& files = Prepare(state);
    // The heap is counted in a run of its own, so that timed runs pay nothing.
    size_t peak = 0;
    int replaced = 0;
    {
        const bench::HeapPeak heap;
        replaced = Replace(files);
        peak = heap.Bytes();
    }
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        if (Replace(files) < 0) {
            state.SkipWithError("loading or saving failed");
            return;
        }
    }
    summary.replace.Add(state, Clock::now() - start);
    summary.peakHeap = std::max(summary.peakHeap, peak);

    const auto fileSize = static_cast<double>(files.fixture.settings.size());
    state.counters["sections"] = replaced;
    state.counters["file_B"] = fileSize;
    state.counters["peak_heap_B"] = static_cast<double>(peak);
    state.counters["heap_x_file"] = static_cast<double>(peak) / fileSize;
}

void ProfileReplaceVsFloor(benchmark::State& state) {
    const Files& files = Prepare(state);
    Seconds floorSpent{0};
    Seconds replaceSpent{0};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (!bench::SwitchFloor(files.settingsPath, files.controlSetPath)) {
            state.SkipWithError("file access failed");
            return;
        }
        const Clock::time_point middle = Clock::now();
        if (Replace(files) < 0) {
            state.SkipWithError("loading or saving failed");
            return;
        }
        floorSpent += middle - start;
        replaceSpent += Clock::now() - middle;
    }
    summary.pairedFloor.Add(state, floorSpent);
    summary.pairedReplace.Add(state, replaceSpent);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floorSpent.count() * 1e3 / iterations;
    state.counters["replace_ms"] = replaceSpent.count() * 1e3 / iterations;
    state.counters["x_floor"] = replaceSpent / floorSpent;
}

// Page faults of this process so far: the first touch of memory the kernel
// has not yet handed out costs one each, whatever the load of the machine.
long PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

void ProfileReplaceInMemory(benchmark::State& state) {
    const Files& files = Prepare(state);
    const long faultsBefore = PageFaults();
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        profile::ProfileDocument settings = profile::ProfileDocument::Parse(files.fixture.settings);
        const profile::ProfileDocument set =
            profile::ProfileDocument::Parse(files.fixture.controlSet);
        switcher::ReplaceControlsSections(settings, set);
        std::string text = settings.Text();
        benchmark::DoNotOptimize(text.data());
    }
    summary.inMemory.Add(state, Clock::now() - start);
    state.counters["page_faults"] =
        static_cast<double>(PageFaults() - faultsBefore) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(ProfileReplaceFloor)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ProfileReplace)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ProfileReplaceVsFloor)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ProfileReplaceInMemory)->UseRealTime()->Unit(benchmark::kMillisecond);
