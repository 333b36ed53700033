#include "switcher/FailureCause.h"

#include "platform/Status.h"
#include "platform/SystemError.h"

namespace switcher {

FailureCause CauseOf(const platform::Status& status) {
    return FailureCause{status.path(), status.kind(),
                        platform::SystemErrorName(status.systemError())};
}

}  // namespace switcher
