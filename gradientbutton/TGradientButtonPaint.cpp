#include <QPainter>

#include "gradientbutton/GradientFills.h"
#include "gradientbutton/SystemColors.h"
#include "gradientbutton/TGradientButton.h"
#include "gradientbutton/Windows1251.h"

namespace gradientbutton {

void TGradientButton::paintEvent(QPaintEvent*) {
    Paint();
}

void TGradientButton::Paint() {
    ComposeFace();
    QPainter painter(this);
    bitmap_.BlockCopy(painter);
}

void TGradientButton::ComposeFace() {
    // Glyphs in whole pixels of one colour, so that the text copies lie exactly one pixel
    // apart.
    QFont font = Font();
    font.setStyleStrategy(QFont::NoAntialias);
    bitmap_.SetFont(font);
    bitmap_.SetWidth(width());
    bitmap_.SetHeight(height());

    FillGradient(gradientStyle_, bitmap_, Gradient::Between(beginColor_, endColor_));

    const QRgb highlight = ResolveColor(highlightColor_);
    const QRgb shadow = ResolveColor(shadowColor_);
    if (pressed_) {
        bitmap_.Frame3D(shadow, highlight, std::int64_t{borderDepth_} + 1);
    } else {
        bitmap_.Frame3D(highlight, shadow, borderDepth_);
    }

    const int p = pressed_ ? 1 : 0;
    switch (textStyle_) {
        case ts_Normal:
            DrawNormalText(p);
            break;
        case ts_Raised:
            DrawRaisedText(p);
            break;
        case ts_Lowered:
            DrawLoweredText(p);
            break;
    }

    if (Focused()) {
        bitmap_.DrawFocusRect({1, 1, width() - 1, height() - 1});
    }
}

void TGradientButton::DrawNormalText(int p) {
    DrawTextCopies(p, {{fontColor_, 0}});
}

void TGradientButton::DrawRaisedText(int p) {
    if (textShadeType_ == ss_Heavy) {
        DrawTextCopies(p, {{textHighlight_, -1}, {textShadow_, +1}, {fontColor_, 0}});
    } else {
        DrawTextCopies(p, {{textHighlight_, -1}, {fontColor_, 0}});
    }
}

void TGradientButton::DrawLoweredText(int p) {
    if (textShadeType_ == ss_Heavy) {
        DrawTextCopies(p, {{textShadow_, -1}, {textHighlight_, +1}, {fontColor_, 0}});
    } else {
        DrawTextCopies(p, {{textHighlight_, +1}, {fontColor_, 0}});
    }
}

// Each copy with displacement d lies at (X0 + d - p, Y0 + d - p), the text centred on the
// face (cut on both sides when it is wider) and moved up and left by p while pressed.
void TGradientButton::DrawTextCopies(int p, std::initializer_list<TextCopy> copies) {
    if (buttonText_.empty()) {
        return;
    }
    const QString text = DecodeWindows1251(buttonText_);
    const QSize extent = bitmap_.TextExtent(text);
    const int x0 = (width() - extent.width()) / 2;
    const int y0 = (height() - extent.height()) / 2;
    for (const TextCopy& copy : copies) {
        bitmap_.PaintText(x0 + copy.displacement - p, y0 + copy.displacement - p, text,
                          ResolveColor(copy.color));
    }
}

}  // namespace gradientbutton
