// Our switch against the same switch made with Windows' own profile functions,
// on Windows (here under Wine), in one process, on the same files: a typical
// settings file (6 controls sections of 40 keys, about 27 KB) and the 400 KB
// one (60 of 100).
//
//   ours:   switcher::Switcher::ApplyControlSet, as the program makes it: each
//           file written whole, each write flushed to disk and renamed over
//           the old file through to disk. The time of the flushes is taken
//           from the test hook's points around them ("replace.before-fsync" to
//           "replace.after-fsync", "replace.before-rename" to
//           "replace.after-rename"), so the report gives ours with and without
//           them.
//   theirs: the same steps in the same order with CopyFileW,
//           GetPrivateProfileStringW and WritePrivateProfileStringW, one call
//           per key, as the switch of the original program makes it.
//
// Run as: redazo-profile-api-bench [runs of ours, default 20]
// It is a report, not a test: it checks only that both switches give the same
// controls.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "DecliningPrompter.h"
#include "SettingsFixture.h"
#include "platform/FileIo.h"
#include "platform/FsPath.h"
#include "platform/TestHook.h"
#include "platform/win32/Utf16.h"
#include "profile/ProfileDocument.h"
#include "switcher/ControlsReplacement.h"
#include "switcher/Switcher.h"
#include "win32/ScratchRegistry.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using platform::Utf8ToWide;

// The time spent in the flushes, between the hook's points around each: the
// flush of the new file's data, and the rename over the old file, which
// MOVEFILE_WRITE_THROUGH makes wait until it is on disk (the rename alone takes
// a few microseconds).
Seconds flushSpent{0};
Seconds renameSpent{0};
Clock::time_point flushStart;
Clock::time_point renameStart;

int TimeFlushes(const char* point, const std::string&) {
    const std::string_view name = point;
    if (name == "replace.before-fsync") {
        flushStart = Clock::now();
    } else if (name == "replace.after-fsync") {
        flushSpent += Clock::now() - flushStart;
    } else if (name == "replace.before-rename") {
        renameStart = Clock::now();
    } else if (name == "replace.after-rename") {
        renameSpent += Clock::now() - renameStart;
    }
    return 0;
}

void Write(const std::string& path, const std::string& bytes) {
    fs::create_directories(platform::FsPath(path).parent_path());
    if (!platform::ReplaceFileSafely(path, bytes)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

std::string Read(const std::string& path) {
    std::string bytes;
    if (!platform::ReadWholeFile(path, bytes)) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(1);
    }
    return bytes;
}

// An installation in a temporary folder: the simulator in FS9, the program in
// FS9\Redazo, the settings in the application-data folder the registry names
// (a scratch key in place of the user's).
struct Installation {
    explicit Installation(const bench::SettingsFixture& fixture) : fixture(fixture) {
        root = platform::Utf8Path(fs::temp_directory_path() /
                                  ("redazo-bench-" + std::to_string(GetCurrentProcessId())));
        const std::string appData = root + "\\AppData";
        registry.SetAppDataText(appData);
        settings = appData + "\\Microsoft\\FS9\\fs9.cfg";
        backup = appData + "\\Microsoft\\FS9\\fs9.backup";
        set = root + "\\FS9\\Redazo\\2.cfg";
        picture = root + "\\FS9\\Redazo\\2.bmp";
        splash = root + "\\FS9\\Uires\\dlgsplash.bmp";
        Write(set, fixture.controlSet);
        Write(picture, std::string(100 * 1024, 'p'));
    }
    ~Installation() {
        std::error_code ignored;
        fs::remove_all(platform::FsPath(root), ignored);
    }
    // Back to the start of a switch: the pilot's settings file and splash picture,
    // written whole and flushed.
    void Reset() const {
        Write(settings, fixture.settings);
        Write(splash, std::string(100 * 1024, 's'));
    }
    switcher::Environment Environment() const { return {root + "\\FS9\\Redazo\\redazo.exe", ""}; }

    const bench::SettingsFixture& fixture;
    ScratchCurrentUser registry;
    std::string root, settings, backup, set, picture, splash;
};

// The names a profile call lists, each ended by a NUL, the list by another.
std::vector<std::wstring> Names(const wchar_t* section, const std::wstring& file) {
    std::vector<wchar_t> buffer(8192);
    const DWORD length = GetPrivateProfileStringW(section, nullptr, nullptr, buffer.data(),
                                                  static_cast<DWORD>(buffer.size()), file.c_str());
    std::vector<std::wstring> names;
    for (DWORD at = 0; at < length && buffer[at] != L'\0';) {
        names.emplace_back(buffer.data() + at);
        at += static_cast<DWORD>(names.back().size()) + 1;
    }
    return names;
}

bool IsControls(const std::wstring& name) {
    return switcher::IsControlsSection(platform::WideToUtf8(name));
}

// The switch of the original program, step by step, with the platform's own calls.
bool TheirSwitch(const Installation& in) {
    const std::wstring settings = Utf8ToWide(in.settings), set = Utf8ToWide(in.set);
    if (!CopyFileW(settings.c_str(), Utf8ToWide(in.backup).c_str(), FALSE)) {
        return false;
    }
    wchar_t value[1024];
    if (!WritePrivateProfileStringW(L"IO", L"TEST", L"true", settings.c_str())) {
        return false;
    }
    GetPrivateProfileStringW(L"IO", L"TEST", L"false", value, 1024, settings.c_str());
    const bool probed = std::wstring(value) == L"true";
    if (!WritePrivateProfileStringW(L"IO", L"TEST", L"Done", settings.c_str()) || !probed) {
        return false;
    }
    std::vector<std::wstring> sectionsA = Names(nullptr, settings);
    std::vector<std::wstring> sectionsZ = Names(nullptr, set);
    std::sort(sectionsA.begin(), sectionsA.end());
    std::sort(sectionsZ.begin(), sectionsZ.end());
    for (const std::wstring& section : sectionsA) {
        if (!IsControls(section)) {
            continue;
        }
        for (const std::wstring& other : sectionsZ) {
            if (other != section) {
                continue;
            }
            const std::vector<std::wstring> keys = Names(section.c_str(), set);
            std::vector<std::wstring> values;
            for (const std::wstring& key : keys) {
                GetPrivateProfileStringW(section.c_str(), key.c_str(), L"0", value, 1024,
                                         set.c_str());
                values.emplace_back(value);
            }
            if (!WritePrivateProfileStringW(section.c_str(), nullptr, nullptr, settings.c_str())) {
                return false;
            }
            for (size_t k = 0; k < keys.size(); ++k) {
                if (!WritePrivateProfileStringW(section.c_str(), keys[k].c_str(), values[k].c_str(),
                                                settings.c_str())) {
                    return false;
                }
            }
        }
    }
    CopyFileW(Utf8ToWide(in.picture).c_str(), Utf8ToWide(in.splash).c_str(), FALSE);
    return true;
}

// Every key of every controls section with its value.
std::map<std::string, std::map<std::string, std::string>> Controls(const std::string& text) {
    const profile::ProfileDocument document = profile::ProfileDocument::Parse(text);
    std::map<std::string, std::map<std::string, std::string>> keys;
    for (const std::string& section : document.SectionNames()) {
        if (switcher::IsControlsSection(section)) {
            for (const std::string& key : document.KeyNames(section)) {
                keys[section][key] = document.ReadString(section, key, "0");
            }
        }
    }
    return keys;
}

double Median(std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

void Compare(const char* name, int sections, int keys, int runs) {
    const bench::SettingsFixture fixture = bench::MakeSettingsFixture(sections, keys);
    Installation in(fixture);

    std::vector<double> ours, oursWithoutFlushes, flushes, renames;
    DecliningPrompter prompter;
    switcher::Switcher core(prompter, in.Environment());
    core.FormCreate();
    platform::SetTestHook(TimeFlushes);
    std::string oursResult;
    for (int run = 0; run < runs; ++run) {
        in.Reset();
        flushSpent = renameSpent = Seconds{0};
        const Clock::time_point start = Clock::now();
        if (!core.ApplyControlSet(2)) {
            std::fprintf(stderr, "our switch failed: %s\n", core.LastFailure().c_str());
            std::exit(1);
        }
        const Seconds spent = Clock::now() - start;
        ours.push_back(spent.count());
        flushes.push_back(flushSpent.count());
        renames.push_back(renameSpent.count());
        oursWithoutFlushes.push_back((spent - flushSpent - renameSpent).count());
        oursResult = Read(in.settings);
    }
    platform::SetTestHook(nullptr);

    // Theirs takes long on the large file: fewer runs.
    const int theirRuns = fixture.settings.size() > 100 * 1024 ? 1 : 3;
    std::vector<double> theirs;
    std::string theirResult;
    for (int run = 0; run < theirRuns; ++run) {
        in.Reset();
        const Clock::time_point start = Clock::now();
        if (!TheirSwitch(in)) {
            std::fprintf(stderr, "their switch failed\n");
            std::exit(1);
        }
        theirs.push_back(Seconds(Clock::now() - start).count());
        theirResult = Read(in.settings);
    }

    const double our = Median(ours), bare = Median(oursWithoutFlushes), their = Median(theirs);
    std::printf("%s: fs9.cfg of %zu bytes, %d controls sections of %d keys\n", name,
                fixture.settings.size(), sections, keys);
    std::printf(
        "  ours, with the flushes      %10.3f ms  (median of %d; flushing the data %.3f "
        "ms, renaming through to disk %.3f ms)\n",
        our * 1e3, runs, Median(flushes) * 1e3, Median(renames) * 1e3);
    std::printf("  ours, without the flushes   %10.3f ms\n", bare * 1e3);
    std::printf("  theirs, per-call functions  %10.3f ms  (median of %d)\n", their * 1e3,
                theirRuns);
    std::printf("  theirs / ours: %.0f times with the flushes, %.0f times without\n", their / our,
                their / bare);
    std::printf("  same controls afterwards: %s\n",
                Controls(oursResult) == Controls(theirResult) ? "yes" : "NO");
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    Compare("typical", 6, 40, runs);
    Compare("large", 60, 100, runs);
    return 0;
}
