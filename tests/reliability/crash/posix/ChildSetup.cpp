/*
 * Linux side of the child's setup: a real SIGKILL, no registry to replace, getenv for variables.
 */
#include "reliability/crash/ChildSetup.h"

#include <signal.h>

#include <cstdlib>

void KillThisProcess() {
    raise(SIGKILL);
    std::abort();  // not reached
}

bool UseRegistryOfTheTest() {
    return true;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
