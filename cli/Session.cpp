#include "cli/Session.h"

#include "cli/LockWait.h"
#include "platform/AppData.h"
#include "platform/PathParts.h"
#include "platform/ProgramLocation.h"

namespace cli {

namespace {

switcher::Environment EnvironmentOf(const Arguments& arguments,
                                    const switcher::Invocation& invocation,
                                    const PrefixChoice& prefix) {
    switcher::Environment environment;
    // Only the folder of the program file counts: the one it was started in, which is a
    // link's folder when started by the link's path.
    environment.programFile = arguments.programDir.empty()
                                  ? platform::ProgramFileAsStarted(invocation.argv0)
                                  : platform::AbsoluteFolder(arguments.programDir) +
                                        platform::kPathSeparator + "redazo-cli";
    environment.prefix = prefix.prefix;
    return environment;
}

}  // namespace

Session::Session(const Arguments& arguments, const switcher::Invocation& invocation, Output& output)
    : prefixChoice_(ChoosePrefix(arguments, invocation)),
      core_(prompter_, EnvironmentOf(arguments, invocation, prefixChoice_)),
      output_(output) {
    SetPatience(kPatience);
}

void Session::SetPatience(std::chrono::milliseconds patience) {
    patience_ = patience;
    core_.SetPatience(patience, [this] { SayWaiting(Folders().SettingsDir, output_); });
}

bool Session::Open(std::string& error, std::string& warning) {
    const switcher::StartupResult created = core_.FormCreate();
    const std::string registry = platform::AppDataSource(Prefix());
    if (created != switcher::StartupResult::End) {
        // Only the folder the window falls back to needs a second look.
        if (Folders().SettingsDir == switcher::SettingsDirFromAppData(Prefix(), {}) &&
            platform::ReadAppData(Prefix()).kind == platform::RegistryValue::Kind::Missing) {
            warning = "the value AppData is not in " + registry +
                      (Prefix().empty() ? "" : " (is this the right Wine prefix?)") +
                      "; the settings folder is taken as " + Folders().SettingsDir;
        }
        return true;
    }
    const platform::RegistryValue appData = platform::ReadAppData(Prefix());
    error = "cannot find the settings folder: the value AppData in " + registry +
            " cannot be read" + (appData.reason.empty() ? "" : ": " + appData.reason);
    return false;
}

}  // namespace cli
