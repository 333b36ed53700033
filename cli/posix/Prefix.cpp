#include "cli/Prefix.h"

#include "cli/Session.h"
#include "platform/PathParts.h"
#include "platform/ProgramLocation.h"
#include "platform/posix/WinePrefix.h"

namespace cli {

namespace {

// How the prefix was found: "program folder", "WINEPREFIX" or "home folder"; a
// WINEPREFIX passed over for the program's own prefix is named.
std::string Origin(const platform::FoundPrefix& found) {
    switch (found.rule) {
        case platform::PrefixRule::ProgramFolder:
            return found.unusedVariable.empty()
                       ? "program folder"
                       : "program folder (WINEPREFIX=" + found.unusedVariable +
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

// Without --prefix the prefix is the one this program file lies in (not the
// one --program-dir names), else WINEPREFIX, else ~/.wine.
PrefixChoice ChoosePrefix(const Arguments& arguments, const switcher::Invocation& invocation) {
    if (!arguments.prefix.empty()) {
        return PrefixChoice{platform::AbsoluteFolder(arguments.prefix), "--prefix"};
    }
    const platform::FoundPrefix found =
        platform::FindWinePrefix(platform::ProgramPaths(invocation.argv0));
    return PrefixChoice{found.prefix, Origin(found)};
}

void WritePrefixLines(const PrefixChoice& choice, Output& output) {
    output.out << "prefix:" << (choice.prefix.empty() ? "" : " ") << choice.prefix << '\n';
    output.out << "prefix-from: " << choice.origin << '\n';
}

}  // namespace cli
