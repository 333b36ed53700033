#pragma once

#include <string>

#include "platform/FileIo.h"

namespace bench {

// The floor of a switch, the least any way of making it must spend: read the
// settings file and the control set, and replace the settings file with what
// was read through the same safe replacement (fsync included), parsing nothing.
// Fresh buffers every time, as a switch starts without any.
inline bool SwitchFloor(const std::string& settingsPath, const std::string& controlSetPath) {
    std::string settings;
    std::string controlSet;
    return platform::ReadWholeFile(settingsPath, settings) &&
           platform::ReadWholeFile(controlSetPath, controlSet) &&
           platform::ReplaceFileSafely(settingsPath, settings);
}

}  // namespace bench
