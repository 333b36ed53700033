#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/Colour.h"

namespace artwork {

// One picture of an icon, square.
struct IconImage {
    int size = 0;
    int bitsPerPixel = 32;     // 4 and 8: palette indices; 32: colour with alpha
    std::vector<Rgb> palette;  // 4 and 8 bits: up to 16 or 256 colours
    // Rows top-down: a palette index, or 0xAARRGGBB for 32 bits.
    std::vector<std::uint32_t> pixels;
    // Rows top-down: where the AND mask leaves the screen showing through.
    std::vector<bool> transparent;
};

// A Windows icon file: ICONDIR, one ICONDIRENTRY per image, then each image as a DIB
// (BITMAPINFOHEADER with twice the height, full palette for 4 and 8 bits, the colour
// bitmap bottom-up, then the 1-bit AND mask bottom-up, rows padded to four bytes).
std::string EncodeIco(const std::vector<IconImage>& images);

}  // namespace artwork
