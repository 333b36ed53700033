#include "platform/StartArchitecture.h"

namespace platform {

// Windows runs 32-bit programs itself, and has no Wine prefix.
StartArchitecture CheckStartArchitecture(const std::string&, const SimulatorStart&) {
    return {};
}

}  // namespace platform
