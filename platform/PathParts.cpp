#include "platform/PathParts.h"

namespace platform {

std::string NameOf(const std::string& path) {
    return path.substr(NameBegin(path));
}

std::string Beside(const std::string& path, const std::string& name) {
    return path.substr(0, NameBegin(path)) + name;
}

}  // namespace platform
