#pragma once

#include <string>
#include <utility>
#include <vector>

#include "switcher/SampleTree.h"

// The registry a child switch on a sample installation reads: on Linux the
// installation's Wine prefix holds it, named on the child's command line.
class ChildRegistry {
  public:
    explicit ChildRegistry(const SampleTree&) {}
    // The child's environment variables that name it: none.
    std::vector<std::pair<std::string, std::string>> Variables() const { return {}; }
};
