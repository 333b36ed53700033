#pragma once

#include <string>
#include <utility>
#include <vector>

// How a child program ended.
struct ChildEnd {
    bool exited = false;  // ended by exit; false when killed by a signal
    int status = 0;       // the exit status, or the signal number
};

// Runs `program` with `arguments` and the extra environment `variables`
// (name, value), standard output and error as ours, and waits for its end.
ChildEnd RunChild(const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::pair<std::string, std::string>>& variables = {});

// True when the child was stopped dead as crash-switch stops itself: by SIGKILL
// on Linux, with exit status 137 from TerminateProcess on Windows.
bool KilledDead(const ChildEnd& end);
