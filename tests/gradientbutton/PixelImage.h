#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gradientbutton/Pixel.h"
#include "gradientbutton/PixelCanvas.h"

// What the tests of the face's pixels share on both systems: a picture of its own to draw
// on, and colours spelt for readable failure messages.

// A picture of width x height pixels, in rows without a gap.
class PixelImage {
  public:
    PixelImage(int width, int height)
        : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height)) {}

    gradientbutton::PixelCanvas Canvas() {
        return gradientbutton::PixelCanvas(
            pixels_.data(), width_, height_,
            std::ptrdiff_t{width_} * std::ptrdiff_t(sizeof(gradientbutton::Pixel)));
    }
    gradientbutton::Pixel At(int x, int y) const {
        return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    }

  private:
    int width_;
    int height_;
    std::vector<gradientbutton::Pixel> pixels_;
};

inline int Red(gradientbutton::Pixel pixel) {
    return int((pixel >> 16) & 0xFF);
}
inline int Green(gradientbutton::Pixel pixel) {
    return int((pixel >> 8) & 0xFF);
}
inline int Blue(gradientbutton::Pixel pixel) {
    return int(pixel & 0xFF);
}

// A colour as red, green, blue, for readable failure messages.
inline std::string Rgb(gradientbutton::Pixel color) {
    return "(" + std::to_string(Red(color)) + ", " + std::to_string(Green(color)) + ", " +
           std::to_string(Blue(color)) + ")";
}

// The pixel of a fixed colour given as 0x00BBGGRR.
inline gradientbutton::Pixel FromBgr(std::uint32_t bgr) {
    return gradientbutton::PixelRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline gradientbutton::Pixel Grey(int level) {
    return gradientbutton::PixelRgb(level, level, level);
}
