#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/ArgumentsDescription.h"

// --prefix names the Wine prefix, in either form, before or after the command.
TEST(Arguments, UnderstandsThePrefixOption) {
    struct Case {
        std::vector<std::string> arguments;
        std::string understood;
    };
    const Case cases[] = {
        {{"--prefix", "/p", "--program-dir=/r", "list"}, "list prefix=/p program-dir=/r"},
        {{"apply", "1", "--prefix=/p"}, "apply 1 prefix=/p"},
        {{"--prefix", "-odd-name", "where"}, "where prefix=-odd-name"},
    };
    for (const Case& c : cases) {
        const cli::ParsedArguments parsed = cli::ParseArguments(c.arguments);
        SCOPED_TRACE(c.understood);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(DescribeArguments(parsed.arguments), c.understood);
    }
    EXPECT_EQ(cli::ParseArguments({"list", "--prefix"}).error, "option --prefix needs a folder");
}
