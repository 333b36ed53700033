#include "platform/ProgramLocation.h"
#include "switcher/Switcher.h"

namespace switcher {

Environment CurrentEnvironment(const Invocation& /*invocation*/) {
    // No Wine prefix on Windows: the registry and the paths are the system's own.
    return Environment{platform::ProgramFilePath(), ""};
}

}  // namespace switcher
