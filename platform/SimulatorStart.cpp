#include "platform/SimulatorStart.h"

namespace platform {

std::string CommandText(const std::vector<std::string>& command) {
    std::string text;
    for (const std::string& word : command) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

}  // namespace platform
