#include "gradientbutton/GradientFills.h"

namespace gradientbutton {

void FillGradient(TGradientStyle style, const PixelCanvas& canvas, const Gradient& gradient) {
    switch (style) {
        case gs_Horizontal:
            FillHorizontal(canvas, gradient);
            break;
        case gs_Vertical:
            FillVertical(canvas, gradient);
            break;
        case gs_Elliptic:
            FillElliptic(canvas, gradient);
            break;
        case gs_Rectangle:
            FillRectangle(canvas, gradient);
            break;
        case gs_VertCenter:
            FillVertCenter(canvas, gradient);
            break;
        case gs_HorzCenter:
            FillHorzCenter(canvas, gradient);
            break;
    }
}

}  // namespace gradientbutton
