#include "platform/TestHook.h"

namespace platform {

namespace {
TestHook currentHook = nullptr;
}

void SetTestHook(TestHook hook) {
    currentHook = hook;
}

int CallTestHook(const char* point, const std::string& path) {
    return currentHook ? currentHook(point, path) : 0;
}

}  // namespace platform
