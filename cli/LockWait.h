#pragma once

#include <chrono>
#include <string>

#include "cli/ExitCode.h"
#include "cli/Output.h"

namespace cli {

// How long redazo-cli waits for the settings folder's lock, which another switch, save or
// restore of the folder holds, before it gives up.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(60);

// Says, on standard error, that the command waits for another switch of `folder`.
void SayWaiting(const std::string& folder, Output& output);
// Says that another switch of `folder` went on for all of `patience`, so nothing was done;
// returns the exit status that tells it, kLockBusy.
int SayGaveUp(const std::string& folder, std::chrono::milliseconds patience, Output& output);

}  // namespace cli
