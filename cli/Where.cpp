#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "platform/Existence.h"
#include "platform/PathResolver.h"

namespace cli {

namespace {

// "fs9.cfg: present /path" or "fs9.cfg: missing /path".
void FileLine(Output& output, const char* name, const std::string& path) {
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

// How the prefix was chosen: "--prefix", "program folder", "WINEPREFIX" or
// "home folder"; a WINEPREFIX passed over for the program's own prefix is named.
std::string PrefixOrigin(const PrefixChoice& choice) {
    if (choice.fromOption) {
        return "--prefix";
    }
    switch (choice.found.rule) {
        case platform::PrefixRule::ProgramFolder:
            return choice.found.unusedVariable.empty()
                       ? "program folder"
                       : "program folder (WINEPREFIX=" + choice.found.unusedVariable +
                             " names another prefix and is not used)";
        case platform::PrefixRule::Variable:
            return "WINEPREFIX";
        case platform::PrefixRule::HomeFolder:
            return "home folder";
        case platform::PrefixRule::None:
            break;
    }
    return "none (no WINEPREFIX and no home folder)";
}

}  // namespace

int Where(Session& session, Output& output) {
    FolderLine(output, "prefix", session.Prefix());
    output.out << "prefix-from: " << PrefixOrigin(session.PrefixChosen()) << '\n';
    FolderLine(output, "program-dir", session.Folders().ProgramDir);
    FolderLine(output, "simulator-dir", session.Folders().SimulatorDir);
    FolderLine(output, "settings-dir", session.Folders().SettingsDir);
    FileLine(output, "fs9.exe", session.SimulatorFile());
    FileLine(output, "fs9.cfg", session.SettingsFile());
    FileLine(output, "fs9.backup", session.BackupFile());
    FileLine(output, "splash", session.SplashFile());
    return kDone;
}

}  // namespace cli
