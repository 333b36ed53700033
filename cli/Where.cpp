#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "platform/Existence.h"
#include "platform/PathResolver.h"
#include "platform/SimulatorStart.h"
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
    // How `apply --launch` and the window would start the simulator; when they could not,
    // why.
    const platform::SimulatorStart start =
        platform::PlanSimulatorStart(session.Prefix(), switcher::SimulatorFile(session.Folders()));
    output.out << "start: " << platform::CommandText(start.command) << '\n';
    output.out << "start-from: " << start.from << '\n';
    if (!start.problem) {
        output.out << "start-problem: " << start.problem.message() << '\n';
    }
    return kDone;
}

}  // namespace cli
