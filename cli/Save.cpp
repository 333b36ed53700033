#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/UnifiedDiff.h"
#include "cli/VisibleText.h"
#include "platform/Existence.h"
#include "platform/FileIo.h"
#include "switcher/Folders.h"
#include "switcher/Messages.h"
#include "switcher/SavedSet.h"

namespace cli {

namespace {

const char* EndingName(std::string_view ending) {
    return ending == "\r\n" ? "CR LF" : ending == "\n" ? "LF" : "CR";
}

// What a switch makes of the line, in words.
std::string WhyText(const switcher::LineNotKept& line) {
    using Why = switcher::LineNotKept::Why;
    switch (line.why) {
        case Why::SectionWithoutKeys:
            return "a section without keys: a switch drops this line";
        case Why::Blank:
            return "a blank line: a switch drops it";
        case Why::Comment:
            return "a comment among the keys: a switch drops it";
        case Why::NotAKey:
            return "not a key line: a switch drops it";
        case Why::RepeatedKey:
            return "repeats the key of line " + std::to_string(line.firstOfKey) +
                   ": a switch writes the key once";
        case Why::NotWrittenBack:
            return "a switch does not write it back";
        case Why::WrittenOtherwise: {
            std::string text = "a switch writes it as \"";
            AppendVisible(text, line.writtenAs);
            return text + '"';
        }
        case Why::OtherEnding:
            return std::string("a switch ends it with ") + EndingName(line.ending);
        case Why::Changed:
            break;
    }
    return "a switch changes it";
}

}  // namespace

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
    const switcher::SavedSet saved = switcher::MakeSavedSet(settings);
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
        for (const switcher::LineNotKept& line : saved.notKept) {
            std::string text = "line " + std::to_string(line.number) + " \"";
            AppendVisible(text, line.text);
            output.Warning(text + "\": " + WhyText(line));
        }
    }
    return kDone;
}

}  // namespace cli
