#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "switcher/SampleTree.h"

// The registry a child switch on a sample installation reads, for the lifetime of the
// object. On Linux the installation's Wine prefix holds it, named on the child's command
// line. On Windows the installation's registry is a scratch key that stands in for the
// user's key in this process only; so the child gets a key of its own below the user's,
// holding the value "AppData" as this process sees it, and takes it for the user's
// (crash-switch, REDAZO_SWITCH_HKCU). The key goes with the object, also after a child
// that was killed.
class ChildRegistry {
  public:
    explicit ChildRegistry(const SampleTree& tree);
    ~ChildRegistry();
    ChildRegistry(const ChildRegistry&) = delete;
    ChildRegistry& operator=(const ChildRegistry&) = delete;

    // The child's environment variables that name it (none on Linux).
    std::vector<std::pair<std::string, std::string>> Variables() const;

  private:
    struct SystemPart;
    std::unique_ptr<SystemPart> system_;
};
