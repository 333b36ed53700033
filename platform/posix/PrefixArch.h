#pragma once

#include <string>
#include <string_view>

// The kind of a Wine prefix, which Wine records when it makes the prefix on a line
// "#arch=win32" or "#arch=win64" near the top of its registry files (system.reg, user.reg,
// userdef.reg), before the first key. A win32 prefix runs only 32-bit programs, with a
// Wine that has a 32-bit part.
namespace platform {

enum class PrefixArch {
    Win32,
    Win64,
    Unknown  // no system.reg, no such line before the first key, or another value
};

// The kind of the prefix `prefix`, from its system.reg; reads only the lines before the
// first key.
PrefixArch ReadPrefixArch(const std::string& prefix);

// As `redazo-cli where` names it: "win32", "win64" or "unknown".
std::string_view PrefixArchName(PrefixArch arch);

}  // namespace platform
