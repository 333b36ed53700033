#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/FitProblems.h"
#include "platform/Existence.h"
#include "platform/FileIo.h"
#include "platform/ProfileFile.h"
#include "profile/ProfileDocument.h"
#include "switcher/Folders.h"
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
    for (int set = 1; set <= 10; ++set) {
        const std::string file = switcher::ControlSetFile(session.Folders(), set);
        if (!platform::Exists(file)) {
            continue;
        }
        profile::ProfileDocument controlSet;
        if (const platform::Status read = platform::LoadProfile(file, controlSet); !read) {
            output.Error(read.message());
            status = kFailed;
            continue;
        }
        const switcher::SwitchPreview preview = switcher::PreviewSwitch(settings, controlSet);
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
