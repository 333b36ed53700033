#include "gradientbutton/GradientFills.h"

#include "gradientbutton/MulDiv.h"

namespace gradientbutton {
namespace {

// Band i of a linear fill along a size: from MulDiv(i, size, 256) up to the next band.
int BandStart(int i, int size) {
    return i == kGradientSteps ? size : MulDiv(i, size, 256);
}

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

void FillHorizontal(const PixelCanvas& canvas, const Gradient& gradient) {
    const int width = canvas.Width();
    for (int i = 0; i < kGradientSteps; ++i) {
        canvas.FillRect({BandStart(i, width), 0, BandStart(i + 1, width), canvas.Height()},
                        gradient.Step(i, kGradientSteps));
    }
}

void FillVertical(const PixelCanvas& canvas, const Gradient& gradient) {
    const int height = canvas.Height();
    for (int i = 0; i < kGradientSteps; ++i) {
        canvas.FillRect({0, BandStart(i, height), canvas.Width(), BandStart(i + 1, height)},
                        gradient.Step(i, kGradientSteps));
    }
}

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

// Band i runs from i up to MulDiv(i + 1, N + 1, N), so neighbouring bands may overlap by
// one row (column), which the later band takes; the mirror row (column) is single.
void FillVertCenter(const PixelCanvas& canvas, const Gradient& gradient) {
    const int width = canvas.Width();
    const int height = canvas.Height();
    const int n = height / 2;
    for (int i = 0; i < n; ++i) {
        const Pixel color = gradient.Step(i, n);
        canvas.FillRect({0, MulDiv(i, n, n), width, MulDiv(i + 1, n + 1, n)}, color);
        canvas.FillRect({0, height - 1 - i, width, height - i}, color);
    }
}

void FillHorzCenter(const PixelCanvas& canvas, const Gradient& gradient) {
    const int width = canvas.Width();
    const int height = canvas.Height();
    const int n = width / 2;
    for (int i = 0; i < n; ++i) {
        const Pixel color = gradient.Step(i, n);
        canvas.FillRect({MulDiv(i, n, n), 0, MulDiv(i + 1, n + 1, n), height}, color);
        canvas.FillRect({width - 1 - i, 0, width - i, height}, color);
    }
}

void FillGradient(GradientStyle style, const PixelCanvas& canvas, const Gradient& gradient) {
    switch (style) {
        case GradientStyle::Horizontal:
            FillHorizontal(canvas, gradient);
            break;
        case GradientStyle::Vertical:
            FillVertical(canvas, gradient);
            break;
        case GradientStyle::Elliptic:
            FillElliptic(canvas, gradient);
            break;
        case GradientStyle::Rectangle:
            FillRectangle(canvas, gradient);
            break;
        case GradientStyle::VertCenter:
            FillVertCenter(canvas, gradient);
            break;
        case GradientStyle::HorzCenter:
            FillHorzCenter(canvas, gradient);
            break;
    }
}

}  // namespace gradientbutton
