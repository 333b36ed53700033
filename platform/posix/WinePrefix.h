#pragma once

#include <string>
#include <vector>

namespace platform {

// Which rule chose the Wine prefix.
enum class PrefixRule {
    ProgramFolder,  // the program file lies inside the prefix
    Variable,       // WINEPREFIX
    HomeFolder,     // "<home>/.wine"
    None,           // no WINEPREFIX and no home folder known
};

// The Wine prefix in use and how it was found.
struct FoundPrefix {
    std::string prefix;  // without a trailing "/"; empty with PrefixRule::None
    PrefixRule rule = PrefixRule::None;
    // WINEPREFIX, when it names another prefix than the one the program lies
    // in and was therefore not used; empty otherwise.
    std::string unusedVariable;
};

// What the process environment says about the prefix; empty when unknown.
struct PrefixVariables {
    std::string winePrefix;  // WINEPREFIX
    std::string home;        // HOME, else the current user's home folder
};

// Whether `folder` is a Wine prefix: it holds a folder named "drive_c" (its drive C:) with
// the file "user.reg" (the user's registry) beside it.
bool IsWinePrefix(const std::string& folder);

// The current values: WINEPREFIX when set, and HOME when set and not empty,
// else the home folder of the current user from the user database.
PrefixVariables CurrentPrefixVariables();

// The Wine prefix of a program known by the absolute paths `programPaths`
// (tried in turn): along a path, the nearest ancestor folder named "drive_c"
// whose parent folder IsWinePrefix makes that parent the prefix.
// When no path lies in a prefix: `winePrefix` when not empty, else
// "<home>/.wine". Trailing "/" are dropped. Reads the file system only to look
// for "user.reg" and to tell whether WINEPREFIX names the prefix found.
FoundPrefix FindWinePrefix(const std::vector<std::string>& programPaths,
                           const PrefixVariables& variables);

// FindWinePrefix with the current variables.
FoundPrefix FindWinePrefix(const std::vector<std::string>& programPaths);

}  // namespace platform
