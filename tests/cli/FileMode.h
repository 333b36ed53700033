#pragma once

#include <string>

// File modes as each system keeps them: on Linux the permission bits; on
// Windows only whether anyone may write, the read-only attribute, which a mode
// without any write bit stands for.
void SetMode(const std::string& path, unsigned mode);
// Checks (as a test expectation) that `path` has `mode` as far as this system keeps it.
void ExpectMode(const std::string& path, unsigned mode);
