#include "cli/Commands.h"
#include "cli/ExitCode.h"

namespace cli {

int Run(const std::vector<std::string>& arguments, Output& output,
        const switcher::Invocation& invocation) {
    const ParsedArguments parsed = ParseArguments(arguments);
    const Arguments& a = parsed.arguments;
    if (a.help) {
        output.out << HelpText();
        return kDone;
    }
    if (a.version) {
        output.out << VersionLine() << '\n';
        return kDone;
    }
    if (!parsed.error.empty()) {
        output.Error(parsed.error);
        output.err << UsageLine() << '\n';
        return kUsage;
    }

    if (a.command == Command::Locate) {
        return Locate(a, output);
    }

    Session session(a, invocation, output);
    std::string error;
    std::string warning;
    const bool opened = session.Open(error, warning);
    if (!warning.empty()) {
        output.Warning(warning);
    }
    if (!opened) {
        output.Error(error);
        if (a.command != Command::Where) {
            return a.command == Command::Diff && a.exitCode ? kUsage : kFailed;
        }
    }
    switch (a.command) {
        case Command::Where: {
            const int status = Where(session, output);
            return opened ? status : kFailed;
        }
        case Command::List:
            return List(session, output);
        case Command::Check:
            return Check(session, output);
        case Command::Diff:
            return Diff(session, a, output);
        case Command::Apply:
            return Apply(session, a, output);
        case Command::Restore:
            return Restore(session, a, output);
        case Command::Save:
            return Save(session, a, output);
        case Command::Locate:
        case Command::None:
            break;
    }
    return kUsage;
}

}  // namespace cli
