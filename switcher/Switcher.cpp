#include "switcher/Switcher.h"

#include <utility>

namespace switcher {

Switcher::Switcher(Prompter& prompter, Environment environment)
    : prompter_(prompter), environment_(std::move(environment)) {}

}  // namespace switcher
