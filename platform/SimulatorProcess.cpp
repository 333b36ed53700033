#include "platform/SimulatorProcess.h"

namespace platform {

bool SimulatorRunning(const std::string& prefix) {
    return RunningSimulator(prefix).has_value();
}

}  // namespace platform
