#pragma once

#include <string>

#include "platform/Status.h"

namespace platform {

// Swaps two existing files, so that each name then holds what the other held;
// doing it twice gives both back byte for byte. Where the file system can
// exchange two names at once (renameat2 with RENAME_EXCHANGE) that is what
// happens: no moment without either file. Where it cannot (EINVAL, ENOSYS,
// EXDEV), the first file's bytes are first written, flushed, to a new file
// "<second>.swap-XXXXXX" beside the second, then the first is replaced whole by
// the second's bytes, then that new file is renamed over the second: at every
// moment both contents are on disk under some name.
// Windows has no such exchange: there it is always done in these steps, and a
// file that another program holds open is refused (EBUSY) before any step.
// Names are matched as ResolvePath does; symbolic links are followed to the
// files they name. A file without any write bit (on Windows: with the read-only
// attribute) is read-only and refused (EACCES, also for root), as ReplaceFileSafely
// refuses it; so is anything that is not a regular file. Two names of one file
// leave it as it is.
// Test hook points: "exchange.rename" (where the exchange in one step is tried:
// an errno fails the call with it, except EINVAL, ENOSYS and EXDEV, which mean
// "not here" and go on in steps), "exchange.copy-written" (after the first's
// bytes are flushed to the new file), "exchange.before-rename".
Status ExchangeFiles(const std::string& first, const std::string& second);

}  // namespace platform
