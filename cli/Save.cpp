#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/SavedSet.h"
#include "cli/UnifiedDiff.h"
#include "cli/VisibleText.h"
#include "platform/Existence.h"
#include "platform/FileIo.h"
#include "switcher/Folders.h"
#include "switcher/Messages.h"

namespace cli {

int Save(Session& session, const Arguments& arguments, Output& output) {
    const std::string number = switcher::NumberText(arguments.set);
    const std::string settingsFile = switcher::SettingsFile(session.Folders());
    const std::string setFile = switcher::ControlSetFile(session.Folders(), arguments.set);

    std::string settings;
    if (const platform::Status read = platform::ReadWholeFile(settingsFile, settings); !read) {
        output.Error(read.message());
        return kFailed;
    }
    // While the simulator runs, the controls on its screen are not yet those on disk.
    if (RefuseWhileSimulatorRuns(session, arguments, output)) {
        return kSimulatorRunning;
    }
    const SavedSet saved = MakeSavedSet(settings);
    if (!saved.refusal.empty()) {
        output.Error("set " + number + " not saved: " + settingsFile + ": " + saved.refusal);
        return kFailed;
    }
    if (saved.sections.empty()) {
        output.Error("set " + number + " not saved: " + settingsFile +
                     " has no controls sections (names beginning with JOYSTICK, KEYBOARD "
                     "or CONTROLS)");
        return kFailed;
    }

    const std::string& programDir = session.Folders().ProgramDir;
    if (!platform::Exists(programDir)) {
        output.Error("set " + number + " not saved: the folder " + programDir + " does not exist");
        return kFailed;
    }
    const bool replacing = platform::Exists(setFile);
    std::string old;
    if (replacing) {
        if (!arguments.force) {
            output.Error(setFile + " already exists; --force replaces it and shows what changes");
            return kFailed;
        }
        if (const platform::Status read = platform::ReadWholeFile(setFile, old); !read) {
            output.Error("set " + number + " not saved: " + read.message());
            return kFailed;
        }
    }
    if (const platform::Status written = platform::ReplaceFileSafely(setFile, saved.text, 0644);
        !written) {
        output.Error("set " + number + " not saved: " + written.message());
        return kFailed;
    }
    if (replacing) {
        output.out << UnifiedDiff(old, saved.text, setFile + " (before)",
                                  setFile + " (saved from " + settingsFile + ")", DiffStyle{});
    }
    output.out << "saved: " << settingsFile << " -> " << setFile << '\n';

    if (!saved.notKept.empty()) {
        output.Warning("applying set " + number + " will not give back " +
                       std::to_string(saved.notKept.size()) +
                       (saved.notKept.size() == 1
                            ? " line of " + settingsFile + " as it stands:"
                            : " lines of " + settingsFile + " as they stand:"));
        for (const LineNotKept& line : saved.notKept) {
            std::string text = "line " + std::to_string(line.number) + " \"";
            AppendVisible(text, line.text);
            output.Warning(text + "\": " + line.why);
        }
    }
    return kDone;
}

}  // namespace cli
