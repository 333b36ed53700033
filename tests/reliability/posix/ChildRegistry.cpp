#include "reliability/ChildRegistry.h"

// On Linux the child's command line names the prefix: no part of its own.
struct ChildRegistry::SystemPart {};

ChildRegistry::ChildRegistry(const SampleTree&) {}
ChildRegistry::~ChildRegistry() = default;

std::vector<std::pair<std::string, std::string>> ChildRegistry::Variables() const {
    return {};
}
