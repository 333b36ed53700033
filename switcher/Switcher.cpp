#include "switcher/Switcher.h"

#include <utility>

namespace switcher {

Switcher::Switcher(WindowInterface& window, Environment environment)
    : window_(window), environment_(std::move(environment)) {}

}  // namespace switcher
