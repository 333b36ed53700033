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

namespace {

// What keeps set file `file` from being applied in full to the settings file
// of `settingsText`, in one line; empty when nothing does.
std::string Problems(const std::string& settingsFile, const std::string& settingsText,
                     const std::string& file) {
    profile::ProfileDocument controlSet;
    if (const platform::Status read = platform::LoadProfile(file, controlSet); !read) {
        return "cannot be applied: " + read.message();
    }
    if (!controlSet.Writable()) {
        return "cannot be applied: " + file + ": " + controlSet.Reason();
    }
    const switcher::SwitchPreview preview = switcher::PreviewSwitch(settingsText, controlSet);
    if (!preview.refusal.empty()) {
        return "cannot be applied: " + settingsFile + ": " + preview.refusal;
    }
    std::string line;
    for (const std::string& problem : FitProblems(preview.fit)) {
        line += (line.empty() ? "" : "; ") + problem;
    }
    return line;
}

}  // namespace

int Check(Session& session, Output& output) {
    const std::string settingsFile = switcher::SettingsFile(session.Folders());
    std::string settings;
    if (const platform::Status read = platform::ReadWholeFile(settingsFile, settings); !read) {
        output.Error(read.message());
        return kFailed;
    }
    int status = kDone;
    bool anySet = false;
    for (int set = 1; set <= 10; ++set) {
        const std::string file = switcher::ControlSetFile(session.Folders(), set);
        if (!platform::Exists(file)) {
            continue;
        }
        anySet = true;
        const std::string problems = Problems(settingsFile, settings, file);
        output.out << "set " << set << ": " << (problems.empty() ? "ok" : problems) << '\n';
        if (!problems.empty()) {
            status = kFailed;
        }
    }
    if (!anySet) {
        output.Error("no control sets in " + session.Folders().ProgramDir + " (1.cfg to 10.cfg)");
        return kFailed;
    }
    return status;
}

}  // namespace cli
