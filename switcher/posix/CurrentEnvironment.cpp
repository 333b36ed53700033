#include "platform/ProgramLocation.h"
#include "platform/posix/WinePrefix.h"
#include "switcher/Switcher.h"

namespace switcher {

Environment CurrentEnvironment(const Invocation& invocation) {
    // The program's folder and its prefix are both taken along the path it was started by
    // when that names it, so that a link in a simulator's folder works there.
    const std::vector<std::string> paths = platform::ProgramPaths(invocation.argv0);
    return Environment{paths.empty() ? std::string() : paths.front(),
                       platform::FindWinePrefix(paths).prefix};
}

}  // namespace switcher
