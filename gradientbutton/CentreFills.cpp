#include "gradientbutton/GradientFills.h"
#include "gradientbutton/MulDiv.h"

namespace gradientbutton {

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

}  // namespace gradientbutton
