#include "switcher/SetCheck.h"

#include "platform/ProfileFile.h"
#include "switcher/SetLoading.h"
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
    const LoadedSet controlSet = LoadSet(setFile);
    if (controlSet.result != LoadedSet::Result::Loaded) {
        return Failed(Result::SetUnreadable, controlSet.failure);
    }
    const SwitchPreview preview = PreviewSwitch(settingsText, controlSet.document);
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
