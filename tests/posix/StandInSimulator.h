#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "TempDir.h"

// Stands in for the simulator running under Wine: a copy of sleep named
// fs9.exe in `dir`, started with WINEPREFIX=`prefix` as its whole environment,
// killed when the object goes.
class RunningStandInSimulator {
  public:
    RunningStandInSimulator(const TempDir& dir, const std::string& prefix) {
        const std::string program = dir / "sim/fs9.exe";
        std::filesystem::create_directories(dir / "sim");
        std::filesystem::copy_file("/bin/sleep", program);
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        std::string name = program, seconds = "600", env = "WINEPREFIX=" + prefix;
        char* argv[] = {name.data(), seconds.data(), nullptr};
        char* envp[] = {env.data(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, envp) != 0) {
            pid_ = -1;
            return;
        }
        // posix_spawn returns once the new program replaces the child, but the
        // kernel sets up its command line a moment later: wait for it to show.
        const std::string cmdline = "/proc/" + std::to_string(pid_) + "/cmdline";
        for (int i = 0; i < 5000; ++i) {
            std::ifstream in(cmdline, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            if (text.str().find("fs9.exe") != std::string::npos) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~RunningStandInSimulator() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    RunningStandInSimulator(const RunningStandInSimulator&) = delete;
    RunningStandInSimulator& operator=(const RunningStandInSimulator&) = delete;

    pid_t pid() const { return pid_; }

  private:
    pid_t pid_ = -1;
};
