#include <QPainter>

#include "gradientbutton/qt/GradientButtonWidget.h"
#include "gradientbutton/qt/QtFaceText.h"

namespace gradientbutton {

void GradientButtonWidget::paintEvent(QPaintEvent*) {
    Paint();
}

void GradientButtonWidget::Paint() {
    // Glyphs in whole pixels of one colour, so that the text copies lie exactly one pixel
    // apart.
    QFont font = Font();
    font.setStyleStrategy(QFont::NoAntialias);
    bitmap_.SetFont(font);
    bitmap_.SetWidth(width());
    bitmap_.SetHeight(height());
    QtFaceText text(bitmap_);
    button_.ComposeFace(bitmap_.Canvas(), text);
    QPainter painter(this);
    bitmap_.BlockCopy(painter);
}

}  // namespace gradientbutton
