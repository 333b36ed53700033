#pragma once

#include <QPainterPath>

#include <vector>

namespace artwork {

// How much of each pixel a shape covers, 0 (not at all) to 1 (wholly), rows top-down.
class Mask {
  public:
    Mask(int width, int height) : width_(width), height_(height), cover_(width * height, 0.0) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    double At(int x, int y) const { return cover_[y * width_ + x]; }
    double& At(int x, int y) { return cover_[y * width_ + x]; }

    // Keeps only what both masks cover (coverage multiplied).
    Mask& Intersect(const Mask& other);
    // Removes what `other` covers.
    Mask& Subtract(const Mask& other);
    // Softens the edges: a box blur of the given radius, run twice (close to a Gaussian).
    Mask& Blur(int radius);

  private:
    int width_;
    int height_;
    std::vector<double> cover_;
};

// The coverage of `path` (with its own fill rule) on a width x height pixel grid, pixel (x, y)
// spanning x..x+1 and y..y+1. Our own scan converter: sixteen sample lines per pixel row with
// the exact covered length along each, so the result is the same on every machine.
Mask Rasterize(const QPainterPath& path, int width, int height);

}  // namespace artwork
