#include "platform/ProgramLocation.h"
#include "platform/posix/WinePrefix.h"
#include "switcher/Switcher.h"

namespace switcher {

Environment CurrentEnvironment(const Invocation& invocation) {
    return Environment{platform::ProgramFilePath(),
                       platform::FindWinePrefix(platform::ProgramPaths(invocation.argv0)).prefix};
}

}  // namespace switcher
