#pragma once

#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "TempDir.h"
#include "platform/FsPath.h"
#include "platform/PathParts.h"
#include "platform/ProgramLocation.h"
#include "platform/SimulatorProcess.h"
#include "platform/win32/Utf16.h"

// The stand-in simulator of the Windows tests (tests/win32/fs9/StandInSimulator.cpp), built as
// "fs9.exe" beside the test programs.
inline std::string StandInSimulatorProgram() {
    const std::string self = platform::ProgramFilePath();
    return platform::Beside(self, "fs9.exe");
}

// A copy of the stand-in at `path`, made with its folders.
inline void PlaceStandInSimulator(const std::string& path) {
    std::filesystem::create_directories(platform::FsPath(path).parent_path());
    std::filesystem::copy_file(platform::FsPath(StandInSimulatorProgram()), platform::FsPath(path),
                               std::filesystem::copy_options::overwrite_existing);
}

// The stand-in running from a copy at `path`, as a running simulator; ended when the
// object goes.
class RunningStandInSimulator {
  public:
    explicit RunningStandInSimulator(const std::string& path) {
        PlaceStandInSimulator(path);
        std::wstring commandLine = L"\"" + platform::Utf8ToWide(path) + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessW(platform::Utf8ToWide(path).c_str(), commandLine.data(), nullptr,
                            nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_)) {
            process_ = PROCESS_INFORMATION{};
        }
        if (process_.hThread) {
            CloseHandle(process_.hThread);
        }
    }
    ~RunningStandInSimulator() { End(); }
    RunningStandInSimulator(const RunningStandInSimulator&) = delete;
    RunningStandInSimulator& operator=(const RunningStandInSimulator&) = delete;

    // Its process id; 0 when it could not be started.
    int pid() const { return static_cast<int>(process_.dwProcessId); }

    // Ends it and waits until it is gone.
    void End() {
        if (process_.hProcess) {
            TerminateProcess(process_.hProcess, 1);
            WaitForSingleObject(process_.hProcess, INFINITE);
            CloseHandle(process_.hProcess);
            process_ = PROCESS_INFORMATION{};
        }
    }

  private:
    PROCESS_INFORMATION process_{};
};

// While it lives, a stand-in started by this process (or its children) records how it
// was started into a file of `dir` and ends at once.
class StandInRecord {
  public:
    explicit StandInRecord(const TempDir& dir) : record(dir / "stand-in-record") {
        SetEnvironmentVariableW(kVariable, platform::Utf8ToWide(record).c_str());
    }
    // A stand-in that recorded its start ends right after, but may still run a moment:
    // waits until it has gone (a minute at most), since any fs9.exe that runs is the
    // simulator, before which the next test's switch would stop.
    ~StandInRecord() {
        SetEnvironmentVariableW(kVariable, nullptr);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::filesystem::exists(platform::FsPath(record)) &&
               platform::RunningSimulator("") && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    StandInRecord(const StandInRecord&) = delete;
    StandInRecord& operator=(const StandInRecord&) = delete;

    // What the stand-in recorded: its program file, command line and current folder, one
    // a line; waits for a started stand-in to write it. Right after the record appears,
    // the stand-in's rename may still hold it a moment against readers like us.
    std::string Recorded() const {
        for (int i = 0; i < 2000; ++i) {
            try {
                return ReadBytes(record);
            } catch (const std::runtime_error&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        return "(the stand-in never ran)";
    }

    const std::string record;

  private:
    static constexpr const wchar_t* kVariable = L"REDAZO_STAND_IN_RECORD";
};
