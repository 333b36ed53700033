#pragma once

#include <string>

namespace artwork {

// The sizes of the icon that desktop icon themes take, one PNG file each: those of the
// freedesktop "hicolor" theme from the smallest menu icon up to 256 pixels.
constexpr int kPngIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The file name of the icon at `size` pixels: "redazo-48.png".
std::string PngIconName(int size);

// The icon drawn at `size` pixels as a PNG file: 8 bits per channel, colour with straight
// alpha, the same pixels as the 32-bit pictures of the icon file. Throws when Qt cannot
// encode it.
std::string EncodePngIcon(int size);

}  // namespace artwork
