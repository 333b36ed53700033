#include "gradientbutton/GradientFills.h"

namespace gradientbutton {

void FillGradient(TGradientStyle style, OffscreenBitmap& bitmap, const Gradient& gradient) {
    switch (style) {
        case gs_Horizontal:
            FillHorizontal(bitmap, gradient);
            break;
        case gs_Vertical:
            FillVertical(bitmap, gradient);
            break;
        case gs_Elliptic:
            FillElliptic(bitmap, gradient);
            break;
        case gs_Rectangle:
            FillRectangle(bitmap, gradient);
            break;
        case gs_VertCenter:
            FillVertCenter(bitmap, gradient);
            break;
        case gs_HorzCenter:
            FillHorzCenter(bitmap, gradient);
            break;
    }
}

}  // namespace gradientbutton
