#pragma once

#include <string>

namespace platform {

// The Wine prefix in use: WINEPREFIX when set and not empty, else "$HOME/.wine".
std::string WinePrefix();

}  // namespace platform
