#include "platform/SimulatorProcess.h"
#include "switcher/Switcher.h"

namespace switcher {

std::optional<int> Switcher::RunningSimulator() const {
    return platform::RunningSimulator(environment_.prefix);
}

}  // namespace switcher
