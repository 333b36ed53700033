#include "window/ExceptionText.h"

namespace window {

std::string ExceptionText(const std::string& message) {
    std::string text = message;
    if (!text.empty() && text.back() != '.') {
        text += '.';
    }
    return text;
}

}  // namespace window
