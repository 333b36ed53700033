#include "switcher/SetCheck.h"

#include <cerrno>

#include "platform/Existence.h"
#include "platform/ProfileFile.h"
#include "profile/ProfileDocument.h"
#include "switcher/SwitchPreview.h"

namespace switcher {

namespace {

SetCheck Failed(SetCheck::Result result, platform::Status failure) {
    SetCheck check;
    check.result = result;
    check.failure = std::move(failure);
    return check;
}

}  // namespace

SetCheck CheckSet(const std::string& settingsFile, const std::string& settingsText,
                  const std::string& setFile) {
    using Result = SetCheck::Result;
    // A missing set would read as one without sections; a switch would find nothing to
    // apply.
    if (!platform::Exists(setFile)) {
        return Failed(Result::SetUnreadable, platform::Status::FromErrno(ENOENT, setFile));
    }
    profile::ProfileDocument controlSet;
    if (platform::Status read = platform::LoadProfile(setFile, controlSet); !read) {
        return Failed(Result::SetUnreadable, std::move(read));
    }
    if (!controlSet.Writable()) {
        return Failed(
            Result::SetUnreadable,
            platform::Status::FileError(
                setFile, 0, platform::KindOfRefusal(controlSet.ReasonKind()), controlSet.Reason()));
    }
    const SwitchPreview preview = PreviewSwitch(settingsText, controlSet);
    if (!preview.refusal.empty()) {
        return Failed(
            Result::SettingsRefused,
            platform::Status::FileError(
                settingsFile, 0, platform::KindOfRefusal(preview.refusalKind), preview.refusal));
    }
    SetCheck check;
    check.fit = preview.fit;
    check.result = check.fit.Full() ? Result::Fits : Result::DoesNotFit;
    return check;
}

}  // namespace switcher
