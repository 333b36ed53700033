#include "gradientbutton/GradientFills.h"
#include "gradientbutton/MulDiv.h"

namespace gradientbutton {
namespace {

// Band i of a linear fill along a size: from MulDiv(i, size, 256) up to the next band.
int BandStart(int i, int size) {
    return i == kGradientSteps ? size : MulDiv(i, size, 256);
}

}  // namespace

void FillHorizontal(OffscreenBitmap& bitmap, const Gradient& gradient) {
    const int width = bitmap.Width();
    for (int i = 0; i < kGradientSteps; ++i) {
        bitmap.FillRect({BandStart(i, width), 0, BandStart(i + 1, width), bitmap.Height()},
                        gradient.Step(i, kGradientSteps));
    }
}

void FillVertical(OffscreenBitmap& bitmap, const Gradient& gradient) {
    const int height = bitmap.Height();
    for (int i = 0; i < kGradientSteps; ++i) {
        bitmap.FillRect({0, BandStart(i, height), bitmap.Width(), BandStart(i + 1, height)},
                        gradient.Step(i, kGradientSteps));
    }
}

}  // namespace gradientbutton
