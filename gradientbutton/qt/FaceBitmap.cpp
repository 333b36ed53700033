#include "gradientbutton/qt/FaceBitmap.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace gradientbutton {
namespace {

// Every bitmap has the same resolution, so one small image measures text for all.
const QImage& MetricsDevice() {
    static const QImage device(1, 1, QImage::Format_RGB32);
    return device;
}

PixelCanvas CanvasOf(QImage& image) {
    if (image.isNull()) {
        return {};
    }
    return PixelCanvas(reinterpret_cast<Pixel*>(image.bits()), image.width(), image.height(),
                       image.bytesPerLine());
}

}  // namespace

void FaceBitmap::SetWidth(int width) {
    if (width != Width()) {
        Resize(width, Height());
    }
}

void FaceBitmap::SetHeight(int height) {
    if (height != Height()) {
        Resize(Width(), height);
    }
}

void FaceBitmap::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    QImage resized;
    if (width > 0 && height > 0) {
        resized = QImage(width, height, QImage::Format_RGB32);
        if (resized.isNull()) {  // out of memory: an empty bitmap rather than a crash
            width = height = 0;
        }
        CanvasOf(resized).TakeOver(CanvasOf(image_));
    }
    width_ = width;
    height_ = height;
    image_ = std::move(resized);
}

PixelCanvas FaceBitmap::Canvas() {
    return CanvasOf(image_);
}

void FaceBitmap::SetFont(const QFont& font) {
    font_ = font;
}

QSize FaceBitmap::TextExtent(const QString& text) const {
    const QFontMetrics metrics(font_, &MetricsDevice());
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

void FaceBitmap::PaintText(int x, int y, const QString& text, Pixel color) {
    if (image_.isNull() || text.isEmpty()) {
        return;
    }
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(color));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

void FaceBitmap::BlockCopy(QPainter& painter) const {
    painter.drawImage(0, 0, image_);
}

}  // namespace gradientbutton
