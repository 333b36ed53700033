#pragma once

#include <string>

#include "platform/Status.h"
#include "profile/ProfileDocument.h"

namespace switcher {

// A control set read from its file, as every reader of sets takes it: the switch, the
// check of a set, redazo-cli's diff and list.
struct LoadedSet {
    enum class Result {
        Loaded,      // `document` holds the set
        Missing,     // there is no such file (`failure`: ENOENT)
        Unreadable,  // it could not be read (`failure`)
        // It is no text a switch applies: UTF-16 or NUL bytes (`failure` names the file and
        // why, "<file>: <reason>").
        Refused,
    };
    // Anything but Loaded leaves `document` empty.
    Result result = Result::Unreadable;
    platform::Status failure = platform::Status::Ok();
    profile::ProfileDocument document;
};

// Reads control set `setFile`. A set of UTF-16 text or with NUL bytes is refused: what reads
// as its sections is not what the pilot wrote, so it is neither applied in part nor passed
// over in silence.
LoadedSet LoadSet(const std::string& setFile);

}  // namespace switcher
