#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

namespace platform {

namespace {

// How often a waiting Take asks again.
constexpr std::chrono::milliseconds kRetry{50};

}  // namespace

void FolderLock::Release() {
    if (handle_ != kNone) {
        // Closing the only descriptor of the open folder ends its lock.
        ::close(static_cast<int>(std::exchange(handle_, kNone)));
    }
    key_.clear();
}

// flock() locks belong to the open folder, not the process: a second open of the same
// folder, in this process or another, is refused while the first holds it.
FolderLock::Outcome FolderLock::Take(const std::string& folder, std::chrono::milliseconds patience,
                                     Status& status) {
    Release();
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        status = Status::FromErrno(errno, folder);
        return Outcome::Failed;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR) {
            continue;
        }
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            ::close(descriptor);
            if (error == EWOULDBLOCK) {
                return Outcome::Busy;
            }
            status = Status::FromErrno(error, folder);
            return Outcome::Failed;
        }
        std::this_thread::sleep_for(kRetry);
    }
    handle_ = descriptor;
    key_ = folder;
    status = Status::Ok();
    return Outcome::Taken;
}

}  // namespace platform
