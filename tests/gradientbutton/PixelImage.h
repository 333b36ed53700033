#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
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
    int Width() const { return width_; }
    int Height() const { return height_; }
    gradientbutton::Pixel At(int x, int y) const {
        return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    }
    // The width x height pixels from (x, y) on, which lie inside the picture.
    PixelImage Copy(int x, int y, int width, int height) const {
        PixelImage part(width, height);
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                part.pixels_[std::size_t(row) * std::size_t(width) + std::size_t(column)] =
                    At(x + column, y + row);
            }
        }
        return part;
    }

    bool operator==(const PixelImage&) const = default;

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

using Pixels = std::set<std::pair<int, int>>;

// The pixels of a picture that are not the background colour.
inline Pixels Ink(const PixelImage& image, gradientbutton::Pixel background) {
    Pixels ink;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y) != background) {
                ink.insert({x, y});
            }
        }
    }
    return ink;
}

inline Pixels Shifted(const Pixels& pixels, int dx, int dy) {
    Pixels moved;
    for (auto [x, y] : pixels) {
        moved.insert({x + dx, y + dy});
    }
    return moved;
}
