#include "switcher/Switcher.h"

#include <utility>

#include "platform/ProgramLocation.h"
#include "platform/WinePrefix.h"

namespace switcher {

Environment CurrentEnvironment(const Invocation& invocation) {
    return Environment{platform::ProgramFilePath(),
                       platform::FindWinePrefix(platform::ProgramPaths(invocation.argv0)).prefix};
}

Switcher::Switcher(WindowInterface& window, Environment environment)
    : window_(window), environment_(std::move(environment)) {}

}  // namespace switcher
