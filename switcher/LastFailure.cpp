#include "platform/Status.h"
#include "platform/SystemError.h"
#include "switcher/Switcher.h"

namespace switcher {

void Switcher::Fail(const platform::Status& status) {
    lastFailure_ = status.message();
    lastCause_ =
        FailureCause{status.path(), status.kind(), platform::SystemErrorName(status.systemError())};
}

void Switcher::Fail(const std::string& file, FailureKind kind, std::string failure) {
    lastFailure_ = std::move(failure);
    lastCause_ = FailureCause{file, kind, ""};
}

}  // namespace switcher
