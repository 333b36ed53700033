#pragma once

#include <cstdint>
#include <string>

// The machine numbers of a PE header.
inline constexpr uint16_t kMachineI386 = 0x014C;
inline constexpr uint16_t kMachineX86_64 = 0x8664;
inline constexpr uint16_t kMachineArm64 = 0xAA64;

// The headers of a Windows program built for `machine`, as far as a reader of its machine
// looks: "MZ", e_lfanew at 0x3C pointing past the DOS header to "PE\0\0" and the machine
// number; then a few bytes of the file header.
inline std::string PeHeader(uint16_t machine) {
    std::string bytes(0x80, '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    bytes[0x3C] = 0x40;  // e_lfanew, little-endian
    bytes.replace(0x40, 4, std::string("PE\0\0", 4));
    bytes[0x44] = static_cast<char>(machine & 0xFF);
    bytes[0x45] = static_cast<char>(machine >> 8);
    return bytes;
}
