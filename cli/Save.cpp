#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/LockWait.h"
#include "cli/UnifiedDiff.h"
#include "cli/VisibleText.h"
#include "switcher/Folders.h"
#include "switcher/Messages.h"
#include "switcher/SavedSet.h"
#include "switcher/SetNumbers.h"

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
    using Result = switcher::SaveOutcome::Result;
    const std::string number = switcher::NumberText(arguments.set);
    const std::string settingsFile = switcher::SettingsFile(session.Folders());
    const std::string setFile = switcher::ControlSetFile(session.Folders(), arguments.set);

    switcher::SaveOptions options;
    options.evenWhileSimulatorRuns = arguments.force;
    options.replace = [&arguments](int) { return arguments.force; };
    const switcher::SaveOutcome outcome = session.Core().SaveSet(arguments.set, options);
    const switcher::SavedSet& saved = outcome.saved;
    switch (outcome.result) {
        case Result::Saved:
            break;
        case Result::NoFreeSet:  // not reached: the number is given
            output.Error(
                "set " + number + " not saved: sets " +
                switcher::RangeText(switcher::kFirstFurtherSet, switcher::kLastFurtherSet) +
                " all exist");
            return kFailed;
        case Result::Busy:
            return SayGaveUp(session.Folders().SettingsDir, session.Patience(), output);
        case Result::SimulatorRunning:
            return SaySimulatorRuns(session, outcome.simulator, output);
        case Result::SettingsUnreadable:
            output.Error(outcome.failure.message());
            return kFailed;
        case Result::NoControlsSections:
            output.Error("set " + number + " not saved: " + settingsFile +
                         " has no controls sections (names beginning with JOYSTICK, KEYBOARD "
                         "or CONTROLS)");
            return kFailed;
        case Result::NoProgramFolder:
            output.Error("set " + number + " not saved: the folder " +
                         session.Folders().ProgramDir + " does not exist");
            return kFailed;
        case Result::Kept:
            output.Error(setFile + " already exists; --force replaces it and shows what changes");
            return kFailed;
        case Result::SettingsRefused:
        case Result::Failed:
            output.Error("set " + number + " not saved: " + outcome.failure.message());
            return kFailed;
    }
    if (outcome.replaced) {
        output.out << UnifiedDiff(*outcome.replaced, saved.text, setFile + " (before)",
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
