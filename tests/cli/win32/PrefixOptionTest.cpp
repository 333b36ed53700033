#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/Arguments.h"

// Windows programs run in no Wine prefix: --prefix is refused in every form,
// and the help offers it nowhere but says why it is missing.
TEST(Arguments, RefusesThePrefixOption) {
    const std::string refusal =
        "option --prefix is not there on Windows: it names the Wine prefix of the Linux build";
    const std::vector<std::string> lines[] = {
        {"--prefix", "C:\\p", "list"},
        {"apply", "1", "--prefix=C:\\p"},
        {"list", "--prefix"},
        {"--prefix=", "where"},
    };
    for (const std::vector<std::string>& arguments : lines) {
        SCOPED_TRACE(arguments[0] + " " + arguments[1]);
        EXPECT_EQ(cli::ParseArguments(arguments).error, refusal);
    }
    const std::string help = cli::HelpText();
    EXPECT_EQ(help.find("--prefix DIR"), std::string::npos);
    EXPECT_EQ(help.find("through wine"), std::string::npos);
    EXPECT_EQ(help.find("PAGER"), std::string::npos);
    EXPECT_NE(help.find("There is no --prefix here"), std::string::npos);
    EXPECT_EQ(cli::UsageLine(),
              "usage: redazo-cli [--program-dir DIR] (where | list | check | diff N | apply N | "
              "save N | restore) [options]");
}
