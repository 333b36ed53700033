#pragma once

#include <string>

#include "platform/Status.h"
#include "switcher/SetFit.h"

namespace switcher {

// Whether a switch would apply a control set in full: what the window's check of a set and
// redazo-cli's check of every set decide by.
struct SetCheck {
    enum class Result {
        Fits,             // a switch applies the set in full
        DoesNotFit,       // a switch leaves out what `fit` names
        SetUnreadable,    // the set is missing, cannot be read or is no text file (`failure`)
        SettingsRefused,  // a switch could not rewrite "fs9.cfg" (`failure`: why)
    };
    Result result = Result::Fits;
    platform::Status failure = platform::Status::Ok();
    SetFit fit;
};

// Checks the set file `setFile` against "fs9.cfg", whose path is `settingsFile` and whose
// bytes are `settingsText`, along the road of the switch itself (see PreviewSwitch).
SetCheck CheckSet(const std::string& settingsFile, const std::string& settingsText,
                  const std::string& setFile);

}  // namespace switcher
