#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/FitProblems.h"
#include "platform/Existence.h"
#include "platform/FileIo.h"
#include "switcher/Folders.h"
#include "switcher/SetLoading.h"
#include "switcher/SetNumbers.h"
#include "switcher/SwitchPreview.h"

namespace cli {

int List(Session& session, Output& output) {
    std::string settings;
    if (const platform::Status read =
            platform::ReadWholeFile(switcher::SettingsFile(session.Folders()), settings);
        !read) {
        output.Error(read.message());
        return kFailed;
    }
    int status = kDone;
    for (int set = switcher::kFirstSet; set <= switcher::kLastSet; ++set) {
        const std::string file = switcher::ControlSetFile(session.Folders(), set);
        const switcher::LoadedSet controlSet = switcher::LoadSet(file);
        if (controlSet.result == switcher::LoadedSet::Result::Missing) {
            continue;
        }
        if (controlSet.result != switcher::LoadedSet::Result::Loaded) {
            SaySetNotLoaded(set, controlSet, output);
            status = kFailed;
            continue;
        }
        const switcher::SwitchPreview preview =
            switcher::PreviewSwitch(settings, controlSet.document);
        output.out << set << " sections=" << preview.summary.sections
                   << " keys=" << preview.summary.keys << " changed=" << preview.changedKeys
                   << " picture="
                   << (platform::Exists(switcher::SetPicture(session.Folders(), set)) ? "yes"
                                                                                      : "no")
                   << ' ' << file << '\n';
        WarnAboutFit(preview.fit, set, output);
    }
    return status;
}

}  // namespace cli
