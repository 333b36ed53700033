#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/ArgumentsDescription.h"

TEST(Arguments, UnderstandsEveryCommandAndOption) {
    struct Case {
        std::vector<std::string> arguments;
        std::string understood;
    };
    const Case cases[] = {
        {{"where"}, "where"},
        {{"list"}, "list"},
        {{"check"}, "check"},
        {{"diff", "2"}, "diff 2"},
        {{"apply", "10"}, "apply 10"},
        {{"restore"}, "restore"},
        {{"diff", "3", "--color"}, "diff 3 color"},
        {{"diff", "3", "--color=never", "--exit-code"}, "diff 3 no-color exit-code"},
        {{"--no-color", "diff", "3"}, "diff 3 no-color"},
        {{"--color=always", "--color=auto", "diff", "3"}, "diff 3"},
        {{"apply", "2", "--without-backup", "--launch", "--force"},
         "apply 2 without-backup launch force"},
        {{"restore", "--force"}, "restore force"},
        {{"save", "3"}, "save 3"},
        {{"--force", "save", "10", "--program-dir", "/r"}, "save 10 program-dir=/r force"},
        {{"--", "where"}, "where"},
        {{"locate"}, "locate"},
        {{"--help"}, "none help"},
        {{"apply", "99", "-h"}, "none help"},  // help wins over any mistake
        {{"--version", "bogus"}, "none version"},
    };
    for (const Case& c : cases) {
        const cli::ParsedArguments parsed = cli::ParseArguments(c.arguments);
        SCOPED_TRACE(c.understood);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(DescribeArguments(parsed.arguments), c.understood);
    }
}

TEST(Arguments, NamesTheProblemOfAWrongCommandLine) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const Case cases[] = {
        {{}, "no command given"},
        {{"--force"}, "no command given"},
        {{"switch", "2"}, "unknown command 'switch'"},
        {{"diff"}, "diff needs a set number, 1 to 10"},
        {{"apply"}, "apply needs a set number, 1 to 10"},
        {{"apply", "0"}, "set number must be 1 to 10, not '0'"},
        {{"apply", "11"}, "set number must be 1 to 10, not '11'"},
        {{"apply", "02"}, "set number must be 1 to 10, not '02'"},
        {{"apply", "+2"}, "set number must be 1 to 10, not '+2'"},
        {{"apply", "2x"}, "set number must be 1 to 10, not '2x'"},
        {{"save"}, "save needs a set number, 1 to 10"},
        {{"save", "0"}, "set number must be 1 to 10, not '0'"},
        {{"save", "3", "4"}, "unexpected argument '4'"},
        {{"save", "3", "--without-backup"}, "option --without-backup is not for save"},
        {{"save", "3", "--exit-code"}, "option --exit-code is not for save"},
        {{"save", "3", "--color=never"}, "option --color is not for save"},
        {{"save", "3", "--force=yes"}, "option --force takes no value"},
        {{"diff", "-1"}, "unknown option '-1'"},
        {{"where", "now"}, "unexpected argument 'now'"},
        {{"check", "2"}, "unexpected argument '2'"},
        {{"check", "--exit-code"}, "option --exit-code is not for check"},
        {{"apply", "2", "3"}, "unexpected argument '3'"},
        {{"list", "--verbose"}, "unknown option '--verbose'"},
        {{"list", "--program-dir="}, "option --program-dir needs a folder"},
        {{"diff", "2", "--color=sometimes"},
         "option --color takes auto, always or never, not 'sometimes'"},
        {{"diff", "2", "--exit-code=1"}, "option --exit-code takes no value"},
        {{"apply", "2", "--exit-code"}, "option --exit-code is not for apply"},
        {{"diff", "2", "--launch"}, "option --launch is not for diff"},
        {{"restore", "--without-backup"}, "option --without-backup is not for restore"},
        {{"list", "--force"}, "option --force is not for list"},
        {{"where", "--color"}, "option --color is not for where"},
        {{"locate", "--program-dir", "/r"}, "option --program-dir is not for locate"},
        {{"locate", "2"}, "unexpected argument '2'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(cli::ParseArguments(c.arguments).error, c.error);
    }
}

TEST(Arguments, VersionAndUsageLines) {
    EXPECT_EQ(cli::VersionLine(), "redazo-cli 1.1");
    EXPECT_EQ(cli::UsageLine().find('\n'), std::string::npos);
    EXPECT_EQ(cli::HelpText().rfind(cli::UsageLine() + "\n", 0), 0u);
}
