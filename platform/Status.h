#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/FailureKind.h"

namespace platform {

// The outcome of a platform operation that can fail. A failure carries the errno
// value (0 when the reason is not a system error) and a message for a log line or
// a command-line error, naming the file and the reason: "fs9.cfg: read-only". Beside
// them it keeps, for telling the reason in other words: the file it is about, its
// kind, and the system's own error (see SystemError.h).
class [[nodiscard]] Status {
  public:
    static Status Ok() { return Status(); }
    // A failure of errno value `error` (its kind and system error follow from it) that
    // names no file of its own.
    static Status Error(int error, std::string message);
    // A failure of the file `path`: "<path>: <reason>". The system's error is the one
    // `error` stands for.
    static Status FileError(const std::string& path, int error, FailureKind kind,
                            std::string_view reason);
    // A failure from a system call: "<path>: <strerror(error)>".
    static Status FromErrno(int error, const std::string& path);

    // This failure with the system's own error `code`, where the call gave one that the
    // errno value only stands in for (a Win32 code).
    Status WithSystemError(unsigned long code) &&;
    // This failure told of the file `path` by `message`.
    Status Retold(const std::string& path, std::string message) const;

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    int error() const { return error_; }
    const std::string& message() const { return message_; }
    // The file the failure is about; empty when it names none of its own.
    const std::string& path() const { return path_; }
    FailureKind kind() const { return kind_; }
    // The system's error: errno on Linux, the Win32 code on Windows; 0 for none.
    unsigned long systemError() const { return systemError_; }

  private:
    Status() = default;
    bool ok_ = true;
    int error_ = 0;
    std::string message_;
    std::string path_;
    FailureKind kind_ = FailureKind::Other;
    unsigned long systemError_ = 0;
};

}  // namespace platform
