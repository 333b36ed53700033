#pragma once

#include <string>
#include <utility>

namespace platform {

// The outcome of a platform operation that can fail. A failure carries the errno
// value (0 when the reason is not a system error) and a message for a log line or
// a command-line error, naming the file and the reason: "fs9.cfg: read-only".
class [[nodiscard]] Status {
  public:
    static Status Ok() { return Status(); }
    static Status Error(int error, std::string message) {
        Status s;
        s.ok_ = false;
        s.error_ = error;
        s.message_ = std::move(message);
        return s;
    }
    // A failure from a system call: "<path>: <strerror(error)>".
    static Status FromErrno(int error, const std::string& path);

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    int error() const { return error_; }
    const std::string& message() const { return message_; }

  private:
    Status() = default;
    bool ok_ = true;
    int error_ = 0;
    std::string message_;
};

}  // namespace platform
