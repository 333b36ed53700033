#pragma once

#include <string>

#include "platform/Status.h"
#include "profile/ProfileDocument.h"

namespace switcher {

// The write probe a switch makes of "fs9.cfg" before it replaces anything: "true" is
// written to [IO] TEST and read back, and "Done" is left there.

// Runs the probe on `settingsFile`, each step on disk; a refused write ends it at once.
// `settings` receives the document as the last write left it on disk. Fails with the
// refused write, or with FailureKind::WrongReadBack when the value read back is not
// "true".
platform::Status ProbeWrite(const std::string& settingsFile, profile::ProfileDocument& settings);

// `settings` as the probe leaves them, in memory: [IO] TEST=Done.
void LeaveProbeDone(profile::ProfileDocument& settings);

}  // namespace switcher
