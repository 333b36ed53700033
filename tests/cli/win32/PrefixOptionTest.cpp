#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"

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
    EXPECT_EQ(help.find("locate"), std::string::npos);
    EXPECT_EQ(cli::UsageLine(),
              "usage: redazo-cli [--program-dir DIR] (where | list | check | diff N | apply N | "
              "save N | restore) [options]");
}

// locate looks for the simulator in Wine prefixes: on Windows it says so and does nothing.
TEST(Arguments, LocateIsNotThereOnWindows) {
    std::ostringstream out;
    std::ostringstream err;
    cli::Output output{out, err};
    EXPECT_EQ(cli::Run({"locate"}, output, switcher::Invocation{}), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str().rfind("redazo-cli: command locate is not there on Windows", 0), 0u)
        << err.str();
}
