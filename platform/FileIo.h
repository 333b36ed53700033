#pragma once

#include <string>
#include <string_view>

#include "platform/Status.h"

namespace platform {

// The permission bits of a file as Linux writes them: 0644 lets its owner read and write
// it and everyone else read it. Of them Windows keeps only whether anyone may write.
using PermissionBits = unsigned;

// The bits of a file made new, unless the caller says otherwise.
inline constexpr PermissionBits kNewFileBits = 0644;

// Reads a whole regular file into `contents`. Names are matched as ResolvePath
// does. A missing file fails with ENOENT; a folder, a FIFO, a device or another
// non-regular file fails with a clear reason and never blocks. On Windows the file
// is read while other programs may read, write or replace it.
Status ReadWholeFile(const std::string& path, std::string& contents);

// Replaces the file at `path` whole with `contents`, so that a crash or a full
// disk leaves either the old file or the new one: a temporary file in the same
// folder is written, flushed to disk, renamed over the target, and the folder is
// flushed. A symbolic link is written through to its final target. An existing
// target keeps its permission bits; a new one gets `newFileBits`. A target without
// any write permission bit is read-only and refused (EACCES, also for root), as the
// platform refuses it. The folder must exist.
// No temporary file is left behind, also not after a failure; one left by a
// writer that was killed mid-way is removed by the next replacement of the file.
// On Windows the target keeps its attributes (hidden, system, archive) instead of
// permission bits, and the rename is written through to disk (MOVEFILE_WRITE_THROUGH);
// of `newFileBits` only "no write bit at all" means something: a new file that is
// read-only. A target with the read-only attribute is refused (EACCES, "read-only"),
// which Windows itself would replace; so is one that another program holds open (EBUSY:
// Windows cannot rename over an open file), before anything is written. A writer's
// temporary file is open without delete sharing until the rename: one that can be
// deleted is a leftover.
Status ReplaceFileSafely(const std::string& path, std::string_view contents,
                         PermissionBits newFileBits = kNewFileBits);

// Flushes a folder's entries to disk, so that a rename in it survives a power
// cut. A file system that cannot flush a folder is not a failure: the rename
// has happened all the same.
void SyncFolder(const std::string& folder);

// Copies `source` over `target`, replacing the target whole as ReplaceFileSafely does.
// A new target gets the source's permission bits and, where we may, its owner (on
// Windows the source's attributes).
Status CopyFileSafely(const std::string& source, const std::string& target);

// Copies `source` over `backup` as CopyFileSafely does, except that a new backup is
// always writable by its owner (on Windows: never has the read-only attribute): a
// read-only source must not leave a backup that refuses the next copy. A backup that
// exists and is read-only stays refused.
Status CopyToBackup(const std::string& source, const std::string& backup);

// Copies `source` to `target`, a name that must not be taken: the copy is written,
// flushed, and only then given that name, in one step that never replaces a file. When
// anything of that name is there, also one that appeared while the copy was being
// written, it stays as it is and the call fails with EEXIST; no temporary file is left.
// The new file gets the source's permission bits and, where we may, its owner (on
// Windows the source's attributes). The test hook is called at ReplaceFileSafely's points.
Status CopyToNewFile(const std::string& source, const std::string& target);

}  // namespace platform
