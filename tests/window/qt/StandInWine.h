#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "TempDir.h"

// Puts a stand-in `wine` first on PATH while it lives. It writes the path it was asked
// to start into `record` (whole, then renamed, so a reader never sees half of it).
class StandInWine {
  public:
    // `then`: what the stand-in does after it wrote its record (a shell script's lines;
    // nothing: it ends with 0).
    explicit StandInWine(const TempDir& dir, const std::string& then = "")
        : record(dir / "wine-record"), oldPath_(std::getenv("PATH")) {
        const std::string bin = dir / "bin";
        WriteBytes(bin + "/wine", "#!/bin/sh\nprintf '%s' \"$1\" > '" + record + ".tmp'\nmv '" +
                                      record + ".tmp' '" + record + "'\n" + then);
        chmod((bin + "/wine").c_str(), 0755);
        setenv("PATH", (bin + ":" + oldPath_).c_str(), 1);
    }
    ~StandInWine() { setenv("PATH", oldPath_.c_str(), 1); }

    // The program wine was asked to start; waits a while for the detached process.
    std::string Started() const {
        for (int i = 0; i < 2000 && !std::filesystem::exists(record); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::filesystem::exists(record) ? ReadBytes(record) : "(wine never ran)";
    }

    const std::string record;

  private:
    std::string oldPath_;
};
