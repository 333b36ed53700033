#include "gradientbutton/GradientButton.h"
#include "gradientbutton/GradientFills.h"
#include "gradientbutton/SystemColors.h"

namespace gradientbutton {

void GradientButton::ComposeFace(const PixelCanvas& canvas, FaceText& text) const {
    FillGradient(gradientStyle_, canvas, Gradient::Between(beginColor_, endColor_));

    const Pixel highlight = ResolveColor(highlightColor_);
    const Pixel shadow = ResolveColor(shadowColor_);
    if (pressed_) {
        canvas.Frame3D(shadow, highlight, std::int64_t{borderDepth_} + 1);
    } else {
        canvas.Frame3D(highlight, shadow, borderDepth_);
    }

    const int p = pressed_ ? 1 : 0;
    switch (textStyle_) {
        case gradientbutton::TextStyle::Normal:
            DrawTextCopies(canvas, text, p, {{fontColor_, 0}});
            break;
        case gradientbutton::TextStyle::Raised:
            if (textShadeType_ == ShadeStyle::Heavy) {
                DrawTextCopies(canvas, text, p,
                               {{textHighlight_, -1}, {textShadow_, +1}, {fontColor_, 0}});
            } else {
                DrawTextCopies(canvas, text, p, {{textHighlight_, -1}, {fontColor_, 0}});
            }
            break;
        case gradientbutton::TextStyle::Lowered:
            if (textShadeType_ == ShadeStyle::Heavy) {
                DrawTextCopies(canvas, text, p,
                               {{textShadow_, -1}, {textHighlight_, +1}, {fontColor_, 0}});
            } else {
                DrawTextCopies(canvas, text, p, {{textHighlight_, +1}, {fontColor_, 0}});
            }
            break;
    }

    if (Focused()) {
        canvas.DrawFocusRect({1, 1, canvas.Width() - 1, canvas.Height() - 1});
    }
}

// Each copy with displacement d lies at (X0 + d - p, Y0 + d - p), the text centred on the
// face (cut on both sides when it is wider) and moved up and left by p while pressed.
void GradientButton::DrawTextCopies(const PixelCanvas& canvas, FaceText& text, int p,
                                    std::initializer_list<TextCopy> copies) const {
    if (buttonText_.empty()) {
        return;
    }
    const TextExtent extent = text.Extent(buttonText_);
    const int x0 = (canvas.Width() - extent.width) / 2;
    const int y0 = (canvas.Height() - extent.height) / 2;
    for (const TextCopy& copy : copies) {
        text.Paint(x0 + copy.displacement - p, y0 + copy.displacement - p, buttonText_,
                   ResolveColor(copy.color));
    }
}

}  // namespace gradientbutton
