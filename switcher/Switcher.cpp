#include "switcher/Switcher.h"

#include <utility>

#include "platform/ProgramLocation.h"
#include "platform/WinePrefix.h"

namespace switcher {

Environment CurrentEnvironment() {
    return Environment{platform::ProgramFilePath(), platform::WinePrefix()};
}

Switcher::Switcher(WindowInterface& window, Environment environment)
    : window_(window), environment_(std::move(environment)) {}

}  // namespace switcher
