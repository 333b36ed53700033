#pragma once

#include <string>

namespace platform {

// The Wine prefix in use: WINEPREFIX when set and not empty, else "<home>/.wine",
// where <home> is HOME when set and not empty, else the home folder of the
// current user from the user database. Trailing "/" of either is dropped.
// Empty when neither WINEPREFIX nor any home folder is known.
std::string WinePrefix();

}  // namespace platform
