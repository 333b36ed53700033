#pragma once

#include <string>

namespace platform {

// A seam for tests: the file-writing code calls the hook at named points
// ("replace.tempfile-created", "replace.block-written", "replace.before-fsync",
// "replace.after-fsync", "replace.before-rename", "replace.after-rename",
// "replace.open-target"), and the Windows registry read before it reads the data
// of "AppData" ("registry.query", with the key as the path), and the simulator's
// start once it has started the simulator ("simulator.started", with its program as
// the path; what the hook returns is not used). A hook may stop the process there
// (crash tests) or return an errno value that the operation then fails with; 0 lets
// it go on.
// The running program never sets a hook.
using TestHook = int (*)(const char* point, const std::string& path);

void SetTestHook(TestHook hook);
// Calls the hook, when one is set; returns the errno to fail with, or 0.
int CallTestHook(const char* point, const std::string& path);

}  // namespace platform
