#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/ExitCode.h"
#include "cli/Session.h"
#include "platform/PathParts.h"
#include "platform/posix/Paths.h"
#include "platform/posix/SimulatorSearch.h"
#include "platform/posix/WinePrefix.h"
#include "platform/posix/start/Start.h"

namespace cli {

namespace {

using platform::AbsoluteFolder;
using platform::AddOnce;

// The prefixes to look in when --prefix names none: WINEPREFIX, ~/.wine, then those that
// the game launchers made (Lutris's games', Bottles' bottles, PlayOnLinux's prefixes).
std::vector<std::string> PrefixesToSearch() {
    const platform::PrefixVariables variables = platform::CurrentPrefixVariables();
    std::vector<std::string> prefixes;
    if (!variables.winePrefix.empty()) {
        AddOnce(prefixes, AbsoluteFolder(variables.winePrefix));
    }
    if (!variables.home.empty()) {
        AddOnce(prefixes, AbsoluteFolder(variables.home + "/.wine"));
    }
    for (const std::string& prefix : platform::LauncherPrefixes(variables.home)) {
        AddOnce(prefixes, AbsoluteFolder(prefix));
    }
    return prefixes;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

}  // namespace

int Locate(const Arguments& arguments, Output& output) {
    const std::vector<std::string> prefixes =
        arguments.prefix.empty() ? PrefixesToSearch()
                                 : std::vector{platform::AbsoluteFolder(arguments.prefix)};
    std::vector<std::string> folders;
    std::vector<std::string> searched;
    for (const std::string& prefix : prefixes) {
        if (!platform::IsWinePrefix(prefix)) {
            searched.push_back(prefix + " (no Wine prefix: no drive_c)");
            continue;
        }
        const platform::SimulatorSearch search = platform::FindSimulatorFolders(prefix);
        for (const std::string& note : search.notes) {
            output.Warning(note);
        }
        for (const std::string& folder : search.folders) {
            AddOnce(folders, folder);
        }
        searched.push_back(prefix);
    }

    for (const std::string& folder : folders) {
        output.out << folder << '\n';
    }
    if (folders.size() == 1) {
        return kDone;
    }
    if (folders.size() > 1) {
        output.Error(std::to_string(folders.size()) +
                     " simulator folders found; name the one to use");
        return kSeveralFound;
    }
    if (searched.empty()) {
        output.Error(
            "no simulator folder found: no Wine prefix to look in (neither WINEPREFIX "
            "nor a home folder is known)");
    } else {
        output.Error("no simulator folder found (no folder holding fs9.exe) in " +
                     Joined(searched));
    }
    return kFailed;
}

}  // namespace cli
