#include "platform/FolderLock.h"

#include <utility>

// What a folder lock is on every system: it ends with its object and moves with it. Taking
// and releasing it are each system's own (posix/, win32/).
namespace platform {

FolderLock::~FolderLock() {
    Release();
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : handle_(std::exchange(other.handle_, kNone)), key_(std::move(other.key_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        handle_ = std::exchange(other.handle_, kNone);
        key_ = std::move(other.key_);
    }
    return *this;
}

}  // namespace platform
