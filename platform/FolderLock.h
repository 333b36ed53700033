#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/Status.h"

namespace platform {

// A lock on one folder, across the processes of this computer: the work that rewrites the
// simulator's settings takes the lock of their folder, so that one such work runs at a
// time. It leaves nothing behind on disk: on Linux it is flock() on the folder itself, on
// Windows a named mutex whose name is made from a hash of the folder's full path, case
// folded. It is held until Release, the destruction of the object or the end of the
// process; a mutex that a process left behind when it ended is taken over (every file is
// written whole, so nothing is half done there). Within one process a second lock of the
// same folder is refused as from another process. Programs that this process starts do
// not inherit it.
class FolderLock {
  public:
    enum class Outcome {
        Taken,   // this object holds the lock
        Busy,    // another holder kept it for the whole wait
        Failed,  // the lock could not be made: `status` of Take says why
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of `folder`, waiting up to `patience` while another holds it (zero:
    // not at all). An object that holds a lock releases it first.
    Outcome Take(const std::string& folder, std::chrono::milliseconds patience, Status& status);
    bool Held() const { return handle_ != kNone; }
    void Release();

  private:
    static constexpr std::intptr_t kNone = -1;
    std::intptr_t handle_ = kNone;  // the folder's descriptor, or the mutex's handle
    std::string key_;               // the name the lock is known by in this process
};

}  // namespace platform
