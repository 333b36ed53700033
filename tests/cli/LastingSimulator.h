#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"

// A stand-in for the simulator that a switch starts and that then keeps running, so that
// the next switch finds it, until the object goes. Each start is recorded. Programs that
// are to start it are given Environment().
//
// On Linux a stand-in `wine` first on PATH: the process it runs as names fs9.exe and has
// the prefix as WINEPREFIX, which is what a running simulator is there. On Windows the
// stand-in fs9.exe, which runs as long as the program that started it does.
class LastingSimulator {
  public:
    // Its files lie in `dir`; the simulator's program `program` is placed as the switch
    // is to find it.
    LastingSimulator(const TempDir& dir, const std::string& program);
    ~LastingSimulator();
    LastingSimulator(const LastingSimulator&) = delete;
    LastingSimulator& operator=(const LastingSimulator&) = delete;

    // "NAME=value" entries for the environment of the programs that start it.
    std::vector<std::string> Environment() const;
    // Returns once a started stand-in runs as a simulator does, where it takes a moment to
    // get there after its start has returned.
    void AwaitRunning();
    // How many times it was started.
    int Starts() const;

  private:
    struct SystemPart;
    std::unique_ptr<SystemPart> system_;
};
