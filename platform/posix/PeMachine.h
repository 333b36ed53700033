#pragma once

#include <string>
#include <string_view>

// The machine a Windows program is built for, from its PE header: the "MZ" header's
// e_lfanew (at offset 0x3C) leads to the signature "PE\0\0", followed by the machine
// number (IMAGE_FILE_HEADER.Machine). FS9 is a 32-bit program, PE32 for i386.
namespace platform {

enum class PeMachine {
    I386,    // 0x014C: 32-bit x86
    X86_64,  // 0x8664: 64-bit x86
    Unknown  // missing, unreadable, truncated, no PE file, or another machine
};

// The machine of the program at `path`; reads only its headers.
PeMachine ReadPeMachine(const std::string& path);

// As `redazo-cli where` names it: "i386", "x86-64" or "unknown".
std::string_view PeMachineName(PeMachine machine);

}  // namespace platform
