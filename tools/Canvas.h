#pragma once

#include <functional>
#include <vector>

#include "tools/Colour.h"
#include "tools/Mask.h"

namespace artwork {

// The colour of a paint at the centre of a pixel (x + 0.5, y + 0.5).
using Shader = std::function<Colour(double x, double y)>;

// A plain colour everywhere.
Shader Solid(const Colour& colour);

// A colour stop of a gradient: where (0 to 1) and which colour.
struct Stop {
    double at;
    Colour colour;
};

// A linear gradient from point (x0, y0) to (x1, y1); beyond its ends the end colours.
Shader Linear(double x0, double y0, double x1, double y1, std::vector<Stop> stops);
// A radial gradient around (cx, cy) out to `radius`; beyond it the last colour.
Shader Radial(double cx, double cy, double radius, std::vector<Stop> stops);

// A picture being painted: premultiplied colour and alpha per pixel in double precision,
// composed with our own arithmetic so that every machine gets the same result.
class Canvas {
  public:
    // A canvas of fully transparent pixels.
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Lays `shader` over the canvas where `mask` covers it, scaled by `opacity`.
    void Paint(const Mask& mask, const Shader& shader, double opacity = 1.0);
    // Lays `shader` over the whole canvas.
    void Fill(const Shader& shader);

    // The pixel's colour with straight alpha.
    Colour At(int x, int y) const;
    // How much paint went over the pixel since the canvas was made or StartCounting ran:
    // 0 where nothing touched it.
    double Painted(int x, int y) const { return painted_[y * width_ + x]; }
    void StartCounting();

  private:
    struct Pixel {
        double r = 0, g = 0, b = 0, a = 0;  // premultiplied
    };
    void Over(int x, int y, const Colour& colour, double amount);

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
    std::vector<double> painted_;
};

}  // namespace artwork
