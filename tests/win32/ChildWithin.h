#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"

// RunChild with a time limit; `timedOut` says whether the child had to be ended.
ChildEnd RunChildWithin(const std::string& program, const std::vector<std::string>& arguments,
                        const std::vector<std::pair<std::string, std::string>>& variables,
                        unsigned long milliseconds, bool* timedOut);
