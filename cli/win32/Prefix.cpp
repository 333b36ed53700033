#include "cli/Prefix.h"

namespace cli {

// Windows programs run in no Wine prefix.
PrefixChoice ChoosePrefix(const Arguments&, const switcher::Invocation&) {
    return {};
}

void WritePrefixLines(const PrefixChoice&, Output&) {}

}  // namespace cli
