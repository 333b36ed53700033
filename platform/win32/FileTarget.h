#pragma once

#include <cstdint>
#include <string>

#include "platform/Status.h"

namespace platform {

// A file about to be replaced whole, as found before anything is written.
struct FileTarget {
    bool exists = false;
    // The file to write: `path` itself, under the name its existing file has on disk
    // (Windows matches names without case, and a rename would take the case given); for
    // a symbolic link, the file the link leads to.
    std::string path;
    unsigned long attributes = 0;  // FILE_ATTRIBUTE_* of an existing file
    // Which file it is, to tell two names of one file: the volume and the file's index.
    uint32_t volume = 0;
    uint64_t index = 0;
};

// Looks at `path` before it is replaced. A missing file (or folder) is no failure: it is
// made. Refused, with `path` in the message: a folder (EISDIR), a device or anything else
// that is not a file on a disk (EINVAL), a read-only file (EACCES, "read-only": Windows
// would replace it), and a file that another program holds open without letting it be
// deleted (EBUSY: it could not be replaced).
Status FindTarget(const std::string& path, FileTarget& target);

// The attributes that a file's replacement takes over from it.
unsigned long KeptAttributes(unsigned long attributes);

}  // namespace platform
