#include "platform/ErrorName.h"
#include "platform/Status.h"
#include "switcher/Switcher.h"

namespace switcher {

void Switcher::Fail(const platform::Status& status) {
    lastFailure_ = status.message();
    lastError_ = status.error();
}

void Switcher::Fail(std::string failure) {
    lastFailure_ = std::move(failure);
    lastError_ = 0;
}

std::string Switcher::FailureDetails() const {
    if (lastError_ == 0) {
        return lastFailure_;
    }
    return lastFailure_ + " (" + platform::ErrorName(lastError_) + ")";
}

}  // namespace switcher
