#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "platform/Existence.h"
#include "platform/PathResolver.h"
#include "platform/SimulatorStart.h"
#include "platform/StartArchitecture.h"
#include "switcher/Folders.h"

namespace cli {

namespace {

// "fs9.cfg: present /path" or "fs9.cfg: missing /path".
void FileLine(Output& output, std::string_view name, const std::string& path) {
    if (platform::Exists(path)) {
        output.out << name << ": present " << platform::ResolvePath(path) << '\n';
    } else {
        output.out << name << ": missing " << path << '\n';
    }
}

// "settings-dir: /path", or "settings-dir:" alone when it is not known.
void FolderLine(Output& output, const char* name, const std::string& folder) {
    output.out << name << ':' << (folder.empty() ? "" : " ") << folder << '\n';
}

// Why the start's Wine cannot run the simulator, and the mend: a line for `start-problem:`.
std::string ArchitectureProblem(const platform::StartArchitecture& architecture,
                                const std::string& wine) {
    const bool simulator = architecture.simulatorArch == "i386";
    const bool prefix = architecture.prefixArch == "win32";
    std::string text = wine + " has no 32-bit part";
    if (architecture.debianWine) {
        text += " (Debian's wine32)";
    }
    text += ", which ";
    text += simulator ? "fs9.exe (i386)" : "";
    text += simulator && prefix ? " and " : "";
    text += prefix ? "the prefix (win32)" : "";
    text += simulator && prefix ? " need" : " needs";
    if (architecture.debianWine) {
        return text + "; add it: " + platform::kDebianWine32Commands;
    }
    return text +
           "; use a Wine that has one: another runner in the launcher, or one that WINE "
           "names";
}

}  // namespace

int Where(Session& session, Output& output) {
    WritePrefixLines(session.PrefixChosen(), output);
    FolderLine(output, "program-dir", session.Folders().ProgramDir);
    FolderLine(output, "simulator-dir", session.Folders().SimulatorDir);
    FolderLine(output, "settings-dir", session.Folders().SettingsDir);
    FileLine(output, switcher::kSimulatorFileName, switcher::SimulatorFile(session.Folders()));
    FileLine(output, switcher::kSettingsFileName, switcher::SettingsFile(session.Folders()));
    FileLine(output, switcher::kBackupFileName, switcher::BackupFile(session.Folders()));
    FileLine(output, "splash", switcher::SplashPicture(session.Folders()));
    // How `apply --launch` and the window would start the simulator, and what is known of
    // whether its Wine can run it; when it could not start it, why.
    const platform::SimulatorStart start =
        platform::PlanSimulatorStart(session.Prefix(), switcher::SimulatorFile(session.Folders()));
    const platform::StartArchitecture architecture =
        platform::CheckStartArchitecture(session.Prefix(), start);
    if (!architecture.prefixArch.empty()) {  // not on Windows
        output.out << "prefix-arch: " << architecture.prefixArch << '\n';
        output.out << "simulator-arch: " << architecture.simulatorArch << '\n';
    }
    output.out << "start: " << platform::CommandText(start.command) << '\n';
    output.out << "start-from: " << start.from << '\n';
    if (!start.problem) {
        output.out << "start-problem: " << start.problem.message() << '\n';
    } else if (architecture.wineLacks32BitPart) {
        output.out << "start-problem: " << ArchitectureProblem(architecture, start.wine) << '\n';
    }
    return kDone;
}

}  // namespace cli
