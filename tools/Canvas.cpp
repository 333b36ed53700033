/*
 * Provides shaders, which are closures giving a colour at a point, and a canvas that composites
 * them. Gradients map a point to a position t and look it up in their stops with AlongStops. Paint
 * and Fill both sample the shader at pixel centres and hand each result to Over. Over blends into
 * premultiplied pixels and, with the same formula, into a separate painted total. At converts back
 * to straight alpha, and StartCounting clears only the painted totals.
 */
#include "tools/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace artwork {

namespace {

// Expects at least one stop, sorted by ascending position. For example, with stops at 0 and 0.55,
// t = 0.275 gives the colour halfway between them.
Colour AlongStops(const std::vector<Stop>& stops, double t) {
    if (t <= stops.front().at) {
        return stops.front().colour;
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const Stop& a = stops[i - 1];
            const Stop& b = stops[i];
            const double span = b.at - a.at;
            // Two stops at the same position have a zero span; the later colour is used there,
            // which makes a hard step.
            return span > 0 ? Mix(a.colour, b.colour, (t - a.at) / span) : b.colour;
        }
    }
    return stops.back().colour;
}

}  // namespace

Shader Solid(const Colour& colour) {
    return [colour](double, double) { return colour; };
}

Shader Linear(double x0, double y0, double x1, double y1, std::vector<Stop> stops) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double length2 = dx * dx + dy * dy;
    return [=, stops = std::move(stops)](double x, double y) {
        // Projects the point onto the gradient's axis: t is 0 at (x0, y0) and 1 at (x1, y1). A
        // zero-length axis gives 0 everywhere, and so the first stop.
        const double t = length2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / length2 : 0.0;
        return AlongStops(stops, t);
    };
}

Shader Radial(double cx, double cy, double radius, std::vector<Stop> stops) {
    return [=, stops = std::move(stops)](double x, double y) {
        const double t = std::hypot(x - cx, y - cy) / radius;
        return AlongStops(stops, t);
    };
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(width * height), painted_(width * height, 0.0) {}

void Canvas::Over(int x, int y, const Colour& colour, double amount) {
    // Coverage times opacity becomes the source alpha; a result of zero or less leaves both the
    // pixel and its painted total unchanged.
    const double a = std::clamp(colour.a * amount, 0.0, 1.0);
    if (a <= 0) {
        return;
    }
    Pixel& p = pixels_[y * width_ + x];
    p.r = colour.r * a + p.r * (1 - a);
    p.g = colour.g * a + p.g * (1 - a);
    p.b = colour.b * a + p.b * (1 - a);
    // Source-over on premultiplied values: the new colour weighted by a, plus the old colour times
    // what shows through.
    p.a = a + p.a * (1 - a);
    double& painted = painted_[y * width_ + x];
    // Adds up like alpha, so two layers of 0.5 give 0.75 and the total never goes above 1.
    painted = a + painted * (1 - a);
}

void Canvas::Paint(const Mask& mask, const Shader& shader, double opacity) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const double cover = mask.At(x, y);
            if (cover > 0) {
                Over(x, y, shader(x + 0.5, y + 0.5), cover * opacity);
            }
        }
    }
}

void Canvas::Fill(const Shader& shader) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Over(x, y, shader(x + 0.5, y + 0.5), 1.0);
        }
    }
}

Colour Canvas::At(int x, int y) const {
    const Pixel& p = pixels_[y * width_ + x];
    // A pixel never painted has no colour to recover, so fully transparent black is returned
    // instead of dividing by zero.
    if (p.a <= 0) {
        return {0, 0, 0, 0};
    }
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Canvas::StartCounting() {
    std::fill(painted_.begin(), painted_.end(), 0.0);
}

}  // namespace artwork
