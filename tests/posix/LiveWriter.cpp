/*
 * Opens a file read-only and takes an exclusive flock on it, keeping the descriptor, and so the
 * lock, until destruction.
 */
#include "LiveWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

LiveWriter::LiveWriter(const std::string& temporary) {
    const int fd = open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && flock(fd, LOCK_EX) != 0) {
        close(fd);
        return;
    }
    handle_ = fd;
}

LiveWriter::~LiveWriter() {
    if (holds()) {
        close(static_cast<int>(handle_));
    }
}

bool LiveWriter::holds() const {
    return handle_ >= 0;
}
