#pragma once

#include <cstdint>
#include <vector>

#include "tools/Colour.h"

namespace artwork {

// A picture of palette indices, rows top-down, one byte per pixel.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> pixels;

    IndexedImage(int w, int h, std::vector<Rgb> colours)
        : width(w), height(h), palette(std::move(colours)), pixels(w * h, 0) {}
    std::uint8_t& At(int x, int y) { return pixels[y * width + x]; }
    std::uint8_t At(int x, int y) const { return pixels[y * width + x]; }
};

}  // namespace artwork
