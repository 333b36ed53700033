#include "gradientbutton/GradientFills.h"

namespace gradientbutton {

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
