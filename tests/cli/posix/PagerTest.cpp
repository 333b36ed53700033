#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TempDir.h"
#include "cli/Pager.h"

// The pager gets the whole text on its standard input, with LESS set so that
// less shows colours, unless the user set LESS.
TEST(Pager, GetsTheWholeTextAndAFittingLess) {
    TempDir dir;
    const std::string text(200000, 'x');
    const char* savedLess = std::getenv("LESS");
    const std::string saved = savedLess ? savedLess : "";

    for (const char* less : {static_cast<const char*>(nullptr), "-S"}) {
        if (less) {
            setenv("LESS", less, 1);
        } else {
            unsetenv("LESS");
        }
        const std::string out = dir / "paged";
        ASSERT_TRUE(cli::ShowThroughPager(
            "cat > '" + out + "'; printf %s \"$LESS\" > '" + out + ".less'", text));
        EXPECT_TRUE(ReadBytes(out) == text);
        EXPECT_EQ(ReadBytes(out + ".less"), less ? less : "FRX");
    }
    // A pager that quits at once does not take us down with SIGPIPE.
    EXPECT_TRUE(cli::ShowThroughPager("true", text));

    if (savedLess) {
        setenv("LESS", saved.c_str(), 1);
    } else {
        unsetenv("LESS");
    }
}
