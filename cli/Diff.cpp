#include <cstdlib>

#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/FitProblems.h"
#include "cli/Pager.h"
#include "cli/UnifiedDiff.h"
#include "platform/FileIo.h"
#include "switcher/Folders.h"
#include "switcher/Messages.h"
#include "switcher/SetLoading.h"
#include "switcher/SwitchPreview.h"

namespace cli {

namespace {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool UseColor(ColorMode mode, bool terminal) {
    if (mode != ColorMode::Auto) {
        return mode == ColorMode::Always;
    }
    return terminal && EnvironmentValue("NO_COLOR").empty() && EnvironmentValue("TERM") != "dumb";
}

}  // namespace

int Diff(Session& session, const Arguments& arguments, Output& output) {
    const int failed = arguments.exitCode ? kUsage : kFailed;
    const std::string settingsFile = switcher::SettingsFile(session.Folders());
    const std::string setFile = switcher::ControlSetFile(session.Folders(), arguments.set);

    std::string before;
    if (const platform::Status read = platform::ReadWholeFile(settingsFile, before); !read) {
        output.Error(read.message());
        return failed;
    }
    const switcher::LoadedSet controlSet = switcher::LoadSet(setFile);
    if (controlSet.result != switcher::LoadedSet::Result::Loaded) {
        SaySetNotLoaded(arguments.set, controlSet, output);
        return failed;
    }
    const switcher::SwitchPreview preview = switcher::PreviewSwitch(before, controlSet.document);
    if (!preview.refusal.empty()) {
        output.Error("set " + switcher::NumberText(arguments.set) +
                     " cannot be applied: " + settingsFile + ": " + preview.refusal);
        return failed;
    }

    DiffStyle style;
    style.color = UseColor(arguments.color, output.terminal);
    const std::string text = UnifiedDiff(
        before, preview.after, settingsFile + " (now)",
        settingsFile + " (with set " + switcher::NumberText(arguments.set) + ")", style);
    const std::string pager = EnvironmentValue("PAGER");
    if (!text.empty()) {
        bool shown = false;
        if (output.terminal && !pager.empty() && pager != "cat") {
            output.out.flush();
            shown = ShowThroughPager(pager, text);
        }
        if (!shown) {
            output.out << text;
        }
    }
    WarnAboutFit(preview.fit, arguments.set, output);
    return arguments.exitCode && before != preview.after ? kFailed : kDone;
}

}  // namespace cli
