#include "cli/LockWait.h"

namespace cli {

namespace {

// "60 s", or "250 ms" for a wait of no whole seconds.
std::string DurationText(std::chrono::milliseconds duration) {
    const long long ms = duration.count();
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

}  // namespace

void SayWaiting(const std::string& folder, Output& output) {
    output.Error("waiting for another switch of " + folder + " to end");
    output.err.flush();
}

int SayGaveUp(const std::string& folder, std::chrono::milliseconds patience, Output& output) {
    output.Error("another switch of " + folder + " has not ended after " + DurationText(patience) +
                 "; nothing was done. Try again when it has ended");
    return kLockBusy;
}

}  // namespace cli
