#pragma once

#include <string>

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "switcher/Switcher.h"

namespace cli {

// The Wine prefix a session works in. Only Linux has one: there the simulator
// runs under Wine, and --prefix, the folder of this program or the
// environment choose the prefix. On Windows both texts are empty.
struct PrefixChoice {
    std::string prefix;  // without a trailing "/"
    std::string origin;  // the rule that chose it, as `where` names it
};

PrefixChoice ChoosePrefix(const Arguments& arguments, const switcher::Invocation& invocation);

// The lines `where` begins with: "prefix:" and "prefix-from:" on Linux, none
// on Windows.
void WritePrefixLines(const PrefixChoice& choice, Output& output);

}  // namespace cli
