/*
 * Checks that platform::WinePrefix() uses WINEPREFIX when it is set and non-empty, with trailing
 * slashes dropped, and otherwise HOME followed by "/.wine". Each case sets both variables through
 * ScopedVariable for one loop pass, so the environment is put back before the next case. When HOME
 * is unset or empty, the expected prefix comes from the password database entry of the current
 * user.
 */
#include "platform/WinePrefix.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or unsets an environment variable for one scope, then puts it back.
class ScopedVariable {
  public:
    // Saves the old value before overwriting it. When the variable was unset, old_ stays empty, so
    // the destructor unsets it again instead of leaving an empty value behind.
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Set(value);
    }
    ~ScopedVariable() { Set(old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(WinePrefix, FromWineprefixElseFromTheHomeFolder) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string userHome = user->pw_dir;
    // A home of "/" becomes empty before "/.wine" is added, so the root gives "/.wine" and not
    // "//.wine".
    const std::string userPrefix = (userHome == "/" ? "" : userHome) + "/.wine";

    struct Case {
        std::optional<std::string> wineprefix;
        std::optional<std::string> home;
        std::string expected;
    };
    const Case cases[] = {
        {"/opt/fs9 prefix", "/home/pilot", "/opt/fs9 prefix"},
        {"/opt/fs9/", "/home/pilot", "/opt/fs9"},
        {"", "/home/pilot", "/home/pilot/.wine"},  // set but empty counts as unset
        {std::nullopt, "/home/pilot/", "/home/pilot/.wine"},
        {std::nullopt, std::nullopt, userPrefix},
        {"", "", userPrefix},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wineprefix.value_or("(unset)") + " " + c.home.value_or("(unset)"));
        ScopedVariable wineprefix("WINEPREFIX", c.wineprefix);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(platform::WinePrefix(), c.expected);
    }
}
