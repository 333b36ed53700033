#pragma once

#include <cstdint>

namespace gradientbutton {

// One pixel of the bitmap the face is composed on, as 0xAARRGGBB: blue in the low byte,
// the top byte 0xFF. It is the layout of a 32-bit Qt image's pixel (QRgb) and of a 32-bit
// Windows DIB section's, so the painting writes the toolkit's own pixels directly.
using Pixel = std::uint32_t;

// The opaque pixel of the given channels, each taken modulo 256.
constexpr Pixel PixelRgb(int red, int green, int blue) {
    return 0xFF000000u | (static_cast<Pixel>(red & 0xFF) << 16) |
           (static_cast<Pixel>(green & 0xFF) << 8) | static_cast<Pixel>(blue & 0xFF);
}

}  // namespace gradientbutton
