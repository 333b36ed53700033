#pragma once

#include <ostream>
#include <string>

namespace cli {

// Where a command writes: results to `out`, one fact per line; errors to `err`,
// each line beginning with "redazo-cli: ".
struct Output {
    std::ostream& out;
    std::ostream& err;
    // Standard output is a terminal that shows colours: on Windows a console
    // that takes escape sequences.
    bool terminal = false;

    void Error(const std::string& message) { err << "redazo-cli: " << message << '\n'; }
    void Warning(const std::string& message) { err << "redazo-cli: warning: " << message << '\n'; }
};

}  // namespace cli
