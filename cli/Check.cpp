#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/FitProblems.h"
#include "platform/Existence.h"
#include "platform/FileIo.h"
#include "switcher/Folders.h"
#include "switcher/SetCheck.h"
#include "switcher/SetNumbers.h"

namespace cli {

namespace {

// What keeps set file `file` from being applied in full to the settings file
// of `settingsText`, in one line; empty when nothing does.
std::string Problems(const std::string& settingsFile, const std::string& settingsText,
                     const std::string& file) {
    const switcher::SetCheck check = switcher::CheckSet(settingsFile, settingsText, file);
    switch (check.result) {
        case switcher::SetCheck::Result::SetUnreadable:
        case switcher::SetCheck::Result::SettingsRefused:
            return "cannot be applied: " + check.failure.message();
        case switcher::SetCheck::Result::Fits:
        case switcher::SetCheck::Result::DoesNotFit:
            break;
    }
    std::string line;
    for (const std::string& problem : FitProblems(check.fit)) {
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
    for (int set = switcher::kFirstSet; set <= switcher::kLastSet; ++set) {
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
        output.Error("no control sets in " + session.Folders().ProgramDir + " (" +
                     std::to_string(switcher::kFirstSet) + ".cfg to " +
                     std::to_string(switcher::kLastSet) + ".cfg)");
        return kFailed;
    }
    return status;
}

}  // namespace cli
