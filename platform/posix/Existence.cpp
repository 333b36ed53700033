#include "platform/Existence.h"

#include <unistd.h>

#include "platform/PathResolver.h"

namespace platform {

bool Exists(const std::string& path) {
    return !path.empty() && access(ResolvePath(path).c_str(), F_OK) == 0;
}

}  // namespace platform
