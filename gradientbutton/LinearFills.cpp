#include "gradientbutton/GradientFills.h"
#include "gradientbutton/MulDiv.h"

namespace gradientbutton {
namespace {

// Band i of a linear fill along a size: from MulDiv(i, size, 256) up to the next band.
int BandStart(int i, int size) {
    return i == kGradientSteps ? size : MulDiv(i, size, 256);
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

}  // namespace gradientbutton
