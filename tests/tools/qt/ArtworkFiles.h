#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "TempDir.h"

// The committed artwork, as the window builds it in.
inline std::string CommittedBackground() {
    return ReadBytes(std::string(REDAZO_RESOURCES_DIR) + "/background.bmp");
}
inline std::string CommittedIcon() {
    return ReadBytes(std::string(REDAZO_RESOURCES_DIR) + "/redazo.ico");
}

// The icon for the desktop's icon theme: one PNG file per size, as scripts/install takes them.
constexpr int kPngIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
inline std::string PngIconName(int size) {
    return "redazo-" + std::to_string(size) + ".png";
}
inline std::string CommittedPngIconPath(int size) {
    return std::string(REDAZO_RESOURCES_DIR) + "/" + PngIconName(size);
}

// Little-endian numbers at `offset` of a file's bytes, as Windows stores them; an exception
// when the file is too short.
inline std::uint32_t U8(const std::string& bytes, std::size_t offset) {
    if (offset >= bytes.size()) {
        throw std::out_of_range("read past the end of the file at " + std::to_string(offset));
    }
    return static_cast<unsigned char>(bytes[offset]);
}
inline std::uint32_t U16(const std::string& bytes, std::size_t offset) {
    return U8(bytes, offset) | U8(bytes, offset + 1) << 8;
}
inline std::uint32_t U32(const std::string& bytes, std::size_t offset) {
    return U16(bytes, offset) | U16(bytes, offset + 2) << 16;
}
inline std::int32_t S32(const std::string& bytes, std::size_t offset) {
    return static_cast<std::int32_t>(U32(bytes, offset));
}
