#include "cli/Arguments.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "cli/SystemFace.h"
#include "switcher/SetNumbers.h"

namespace cli {

namespace {

const std::string kSetRange = switcher::RangeText(switcher::kFirstSet, switcher::kLastSet);

std::optional<Command> CommandNamed(std::string_view name) {
    if (name == "where") {
        return Command::Where;
    }
    if (name == "list") {
        return Command::List;
    }
    if (name == "check") {
        return Command::Check;
    }
    if (name == "diff") {
        return Command::Diff;
    }
    if (name == "apply") {
        return Command::Apply;
    }
    if (name == "restore") {
        return Command::Restore;
    }
    if (name == "save") {
        return Command::Save;
    }
    if (name == "locate") {
        return Command::Locate;
    }
    return std::nullopt;
}

const char* NameOf(Command command) {
    switch (command) {
        case Command::Where:
            return "where";
        case Command::List:
            return "list";
        case Command::Check:
            return "check";
        case Command::Diff:
            return "diff";
        case Command::Apply:
            return "apply";
        case Command::Restore:
            return "restore";
        case Command::Save:
            return "save";
        case Command::Locate:
            return "locate";
        case Command::None:
            break;
    }
    return "";
}

// Options that only some commands take, and the commands that take them.
struct CommandOption {
    const char* name;
    bool Arguments::*flag;
    std::array<Command, 3> commands;  // Command::None fills the places not needed

    bool IsFor(Command command) const {
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    }
};

const CommandOption kCommandOptions[] = {
    {"--exit-code", &Arguments::exitCode, {Command::Diff}},
    {"--without-backup", &Arguments::withoutBackup, {Command::Apply}},
    {"--launch", &Arguments::launch, {Command::Apply}},
    {"--force", &Arguments::force, {Command::Apply, Command::Restore, Command::Save}},
};

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments) {
    ParsedArguments parsed;
    Arguments& a = parsed.arguments;
    std::vector<std::string> positional;
    bool colorGiven = false;
    std::string error;
    auto fail = [&error](std::string message) {
        if (error.empty()) {
            error = std::move(message);
        }
    };

    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const std::optional<std::string> inlineValue =
            equals == std::string::npos ? std::nullopt
                                        : std::optional<std::string>(argument.substr(equals + 1));

        if (name == "--help" || name == "-h") {
            a.help = true;
        } else if (name == "--version") {
            a.version = true;
        } else if (name == "--prefix" || name == "--program-dir") {
            std::string value;
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            }
            if (name == "--prefix" && !ThisSystem().prefixOption) {
                fail(
                    "option --prefix is not there on Windows: it names the Wine prefix of "
                    "the Linux build");
            } else if (value.empty()) {
                fail("option " + name + " needs a folder");
            } else {
                (name == "--prefix" ? a.prefix : a.programDir) = value;
            }
        } else if (name == "--color" || name == "--no-color") {
            const std::string value =
                name == "--no-color" ? "never" : inlineValue.value_or("always");
            if (name == "--no-color" && inlineValue) {
                fail("option --no-color takes no value");
            } else if (value == "auto") {
                a.color = ColorMode::Auto;
            } else if (value == "always") {
                a.color = ColorMode::Always;
            } else if (value == "never") {
                a.color = ColorMode::Never;
            } else {
                fail("option --color takes auto, always or never, not '" + value + "'");
            }
            colorGiven = true;
        } else {
            bool known = false;
            for (const CommandOption& option : kCommandOptions) {
                if (name == option.name) {
                    known = true;
                    if (inlineValue) {
                        fail(std::string("option ") + option.name + " takes no value");
                    }
                    a.*option.flag = true;
                }
            }
            if (!known) {
                fail("unknown option '" + name + "'");
            }
        }
    }

    if (a.help || a.version) {
        return parsed;
    }
    if (!error.empty()) {
        parsed.error = error;
        return parsed;
    }
    if (positional.empty()) {
        parsed.error = "no command given";
        return parsed;
    }
    const std::optional<Command> command = CommandNamed(positional[0]);
    if (!command) {
        parsed.error = "unknown command '" + positional[0] + "'";
        return parsed;
    }
    a.command = *command;
    size_t used = 1;
    if (a.command == Command::Diff || a.command == Command::Apply || a.command == Command::Save) {
        if (positional.size() < 2) {
            parsed.error = std::string(NameOf(a.command)) + " needs a set number, " + kSetRange;
            return parsed;
        }
        const std::optional<int> set = switcher::ParseSetNumber(positional[1]);
        if (!set) {
            parsed.error = "set number must be " + kSetRange + ", not '" + positional[1] + "'";
            return parsed;
        }
        a.set = *set;
        used = 2;
    }
    if (positional.size() > used) {
        parsed.error = "unexpected argument '" + positional[used] + "'";
        return parsed;
    }
    for (const CommandOption& option : kCommandOptions) {
        if (a.*option.flag && !option.IsFor(a.command)) {
            parsed.error =
                std::string("option ") + option.name + " is not for " + NameOf(a.command);
            return parsed;
        }
    }
    if (!a.programDir.empty() && a.command == Command::Locate) {
        parsed.error = "option --program-dir is not for locate";
        return parsed;
    }
    if (colorGiven && a.command != Command::Diff) {
        parsed.error = std::string("option --color is not for ") + NameOf(a.command);
    }
    return parsed;
}

std::string UsageLine() {
    return std::string("usage: redazo-cli ") + ThisSystem().usageFolders +
           " (where | list | check | diff N | apply N | save N | restore" +
           ThisSystem().usageLocate + ") [options]";
}

std::string VersionLine() {
    return std::string("redazo-cli ") + REDAZO_VERSION;
}

std::string HelpText() {
    const SystemFace& system = ThisSystem();
    return UsageLine() + "\n\n" + system.about +
           "\n"
           "Commands:\n" +
           system.whereHelp +
           "  list         each control set: the controls sections of fs9.cfg it would\n"
           "               replace, the keys it writes and changes, whether it has a picture\n"
           "  check        each control set against fs9.cfg: \"ok\" when a switch would\n"
           "               apply it in full, else the sections it would leave out\n"
           "  diff N       what switching to set N would change in fs9.cfg, as a unified\n"
           "               diff; writes nothing. Line endings other than the file's own are\n"
           "               shown as <CRLF>, <LF> or <CR>, control characters as ^X.\n"
           "  apply N      switch to set N as the window does: backup fs9.backup, write\n"
           "               test, controls sections replaced, splash picture\n"
           "  restore      swap fs9.cfg and fs9.backup; a second restore undoes the first\n"
           "  save N       make set N of the controls sections of fs9.cfg as they stand\n"
           "               (set them up in the simulator and close it first); an existing\n"
           "               N.cfg is replaced only with --force, which shows what changes\n" +
           system.locateHelp +
           "\n"
           "Options:\n" +
           system.prefixHelp +
           "  --program-dir DIR     the folder of the control sets (default: this\n"
           "                        program's folder; the simulator's is its parent)\n" +
           system.colorHelp +
           "  --exit-code           diff: exit 1 when something would change\n"
           "  --without-backup      apply: go on when fs9.backup cannot be made\n" +
           system.launchHelp +
           "  --force               apply, restore, save: even while the simulator is\n"
           "                        running; save: over an existing N.cfg\n"
           "  --help, --version\n"
           "\n"
           "Exit status: 0 done; 1 failed (the switch, a file that cannot be read or\n"
           "written; with diff --exit-code: something would change, and 2 when it\n"
           "failed; with check: a set that would not be applied in full); 2 usage\n"
           "error; " +
           system.runningExit + system.closingHelp;
}

}  // namespace cli
