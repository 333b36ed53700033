#include "cli/Pager.h"

namespace cli {

// Windows has no pager to hand the text to: it goes to standard output.
bool ShowThroughPager(const std::string&, std::string_view) {
    return false;
}

}  // namespace cli
