#include "gradientbutton/GradientFills.h"

namespace gradientbutton {
namespace {

// Truncation toward zero, as the shapes' sides are cut to whole pixels.
int Trunc(double value) {
    return static_cast<int>(value);
}

// Shrinks a box of doubles by the same steps 255 times, listing the truncated sides
// after each step. The steps are added up one by one, never recomputed from the count.
std::array<Box, kGradientSteps> ShrinkingBoxes(double left, double top, double right, double bottom,
                                               double stepX, double stepY) {
    std::array<Box, kGradientSteps> boxes;
    for (Box& box : boxes) {
        left += stepX;
        right -= stepX;
        top += stepY;
        bottom -= stepY;
        box = {Trunc(left), Trunc(top), Trunc(right), Trunc(bottom)};
    }
    return boxes;
}

constexpr double kStepFactor = 1.0 / kGradientSteps;

// The colours of the 255 steps.
std::array<Pixel, kGradientSteps> Steps(const Gradient& gradient) {
    std::array<Pixel, kGradientSteps> colors;
    for (int i = 0; i < kGradientSteps; ++i) {
        colors[static_cast<std::size_t>(i)] = gradient.Step(i, kGradientSteps);
    }
    return colors;
}

}  // namespace

std::array<Box, kGradientSteps> EllipseBoxes(int width, int height) {
    const int qx = width / 4, hx = width / 2, qy = height / 4, hy = height / 2;
    return ShrinkingBoxes(-qx, -qy, width + qx, height + qy, (qx + hx) * kStepFactor,
                          (qy + hy) * kStepFactor);
}

std::array<Box, kGradientSteps> RectangleBoxes(int width, int height) {
    return ShrinkingBoxes(0, 0, width, height, (width / 2) * kStepFactor,
                          (height / 2) * kStepFactor);
}

// Both fills paint the first shape as the whole face, then the others over it.
void FillElliptic(const PixelCanvas& canvas, const Gradient& gradient) {
    const auto boxes = EllipseBoxes(canvas.Width(), canvas.Height());
    const auto colors = Steps(gradient);
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()}, colors[0]);
    canvas.FillEllipses(std::span(boxes).subspan(1), std::span(colors).subspan(1));
}

void FillRectangle(const PixelCanvas& canvas, const Gradient& gradient) {
    auto boxes = RectangleBoxes(canvas.Width(), canvas.Height());
    boxes[0] = {0, 0, canvas.Width(), canvas.Height()};
    canvas.FillRects(boxes, Steps(gradient));
}

}  // namespace gradientbutton
