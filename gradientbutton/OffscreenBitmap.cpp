#include "gradientbutton/OffscreenBitmap.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace gradientbutton {
namespace {

// Every bitmap has the same resolution, so one small image measures text for all.
const QImage& MetricsDevice() {
    static const QImage device(1, 1, QImage::Format_RGB32);
    return device;
}

// Direct access to the rows of an image, taken once per drawing operation.
class Rows {
  public:
    explicit Rows(QImage& image) : bits_(image.bits()), stride_(image.bytesPerLine()) {}
    QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }

  private:
    uchar* bits_;
    qsizetype stride_;
};

// Clip a half-open span [from, to) to [0, limit).
bool Clip(int& from, int& to, int limit) {
    from = std::max(from, 0);
    to = std::min(to, limit);
    return from < to;
}

}  // namespace

void OffscreenBitmap::SetWidth(int width) {
    if (width != Width()) {
        Resize(width, Height());
    }
}

void OffscreenBitmap::SetHeight(int height) {
    if (height != Height()) {
        Resize(Width(), height);
    }
}

void OffscreenBitmap::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    QImage resized;
    if (width > 0 && height > 0) {
        resized = QImage(width, height, QImage::Format_RGB32);
        if (resized.isNull()) {  // out of memory: an empty bitmap rather than a crash
            width = height = 0;
        }
        resized.fill(0xFF000000);
        const int keepWidth = std::min(width, image_.width());
        const int keepHeight = std::min(height, image_.height());
        for (int y = 0; y < keepHeight; ++y) {
            std::memcpy(resized.scanLine(y), image_.constScanLine(y),
                        static_cast<std::size_t>(keepWidth) * sizeof(QRgb));
        }
    }
    width_ = width;
    height_ = height;
    image_ = std::move(resized);
}

void OffscreenBitmap::FillRect(const Box& box, QRgb color) {
    int left = box.left, right = box.right, top = box.top, bottom = box.bottom;
    if (!Clip(left, right, Width()) || !Clip(top, bottom, Height())) {
        return;
    }
    const Rows rows(image_);
    for (int y = top; y < bottom; ++y) {
        std::fill(rows[y] + left, rows[y] + right, color);
    }
}

void OffscreenBitmap::FillEllipse(const Box& box, QRgb color) {
    FillEllipses(std::span(&box, 1), std::span(&color, 1));
}

namespace {

// Rounding by truncation, which the processor does in one instruction where std::ceil
// and std::floor may be library calls; `value` must lie within the range of int.
int Ceil(double value) {
    const int truncated = static_cast<int>(value);
    return value > truncated ? truncated + 1 : truncated;
}

int Floor(double value) {
    const int truncated = static_cast<int>(value);
    return value < truncated ? truncated - 1 : truncated;
}

// The columns from..to - 1 of one row that a shape covers.
struct Span {
    int from = 0;
    int to = 0;
    bool Empty() const { return from >= to; }
};

struct RectShape {
    explicit RectShape(const Box& box) : box(box) {}
    int Top() const { return box.top; }
    int Bottom() const { return box.bottom; }
    Span At(int y, int width) const {
        if (y < box.top || y >= box.bottom) {
            return {};
        }
        return {std::max(box.left, 0), std::min(box.right, width)};
    }
    Box box;
};

// The ellipse inscribed in a box. Pixel (x, y) covers [x, x + 1) x [y, y + 1); it belongs
// to the ellipse when its centre lies inside or on it.
struct EllipseShape {
    explicit EllipseShape(const Box& box)
        : top(box.top),
          bottom(box.right > box.left ? box.bottom : box.top),
          cx((static_cast<double>(box.left) + box.right) / 2),
          cy((static_cast<double>(box.top) + box.bottom) / 2),
          rx((static_cast<double>(box.right) - box.left) / 2),
          ry((static_cast<double>(box.bottom) - box.top) / 2) {}
    int Top() const { return top; }
    int Bottom() const { return bottom; }
    Span At(int y, int width) const {
        if (y < top || y >= bottom) {
            return {};
        }
        const double dy = (y + 0.5 - cy) / ry;
        const double rest = 1.0 - dy * dy;
        if (rest < 0) {
            return {};
        }
        // Columns x with |x + 0.5 - cx| <= half. The sides lie within the box's int range.
        const double half = rx * std::sqrt(rest);
        const int first = Ceil(cx - half - 0.5);
        const int last = Floor(cx + half - 0.5);
        if (last < 0 || first >= width || first > last) {
            return {};
        }
        return {std::max(first, 0), std::min(last + 1, width)};
    }
    int top, bottom;
    double cx, cy, rx, ry;
};

}  // namespace

// Row by row, shape k paints only its pixels that shape k + 1 does not cover: those are
// painted again later anyway. A pixel thus ends in the colour of the last shape that
// covers it, as when every shape is filled whole in turn.
template <typename Shape>
void OffscreenBitmap::FillInOrder(std::span<const Shape> shapes, std::span<const QRgb> colors) {
    int top = Height(), bottom = 0;
    for (const Shape& shape : shapes) {
        if (shape.Top() < shape.Bottom()) {
            top = std::min(top, shape.Top());
            bottom = std::max(bottom, shape.Bottom());
        }
    }
    if (!Clip(top, bottom, Height())) {
        return;
    }
    const int width = Width();
    const Rows rows(image_);
    for (int y = top; y < bottom; ++y) {
        QRgb* row = rows[y];
        Span previous;
        QRgb previousColor = 0;
        for (std::size_t k = 0; k < shapes.size(); ++k) {
            const Span next = shapes[k].At(y, width);
            if (!previous.Empty()) {
                if (next.Empty()) {
                    std::fill(row + previous.from, row + previous.to, previousColor);
                } else {
                    const int leftEnd = std::min(previous.to, next.from);
                    const int rightStart = std::max(previous.from, next.to);
                    if (previous.from < leftEnd) {
                        std::fill(row + previous.from, row + leftEnd, previousColor);
                    }
                    if (rightStart < previous.to) {
                        std::fill(row + rightStart, row + previous.to, previousColor);
                    }
                }
            }
            previous = next;
            previousColor = colors[k];
        }
        if (!previous.Empty()) {
            std::fill(row + previous.from, row + previous.to, previousColor);
        }
    }
}

void OffscreenBitmap::FillRects(std::span<const Box> boxes, std::span<const QRgb> colors) {
    std::vector<RectShape> shapes;
    shapes.reserve(boxes.size());
    for (const Box& box : boxes) {
        shapes.emplace_back(box);
    }
    FillInOrder(std::span<const RectShape>(shapes), colors.first(boxes.size()));
}

void OffscreenBitmap::FillEllipses(std::span<const Box> boxes, std::span<const QRgb> colors) {
    std::vector<EllipseShape> shapes;
    shapes.reserve(boxes.size());
    for (const Box& box : boxes) {
        shapes.emplace_back(box);
    }
    FillInOrder(std::span<const EllipseShape>(shapes), colors.first(boxes.size()));
}

void OffscreenBitmap::Frame3D(QRgb topLeft, QRgb bottomRight, std::int64_t rings) {
    const int width = Width();
    const int height = Height();
    if (image_.isNull()) {
        return;
    }
    const Rows rows(image_);
    // The rings stop where they meet in the middle: the one that is a single row or
    // column is the last, so that a frame deeper than half the face fills it with the two
    // colours rather than crossing itself.
    const int maxRings = std::min((width + 1) / 2, (height + 1) / 2);
    const int count = static_cast<int>(std::clamp<std::int64_t>(rings, 0, maxRings));
    auto column = [&](int x, int from, int to, QRgb color) {  // rows from..to inclusive
        ++to;
        if (x < 0 || x >= width || !Clip(from, to, height)) {
            return;
        }
        for (int y = from; y < to; ++y) {
            rows[y][x] = color;
        }
    };
    auto row = [&](int y, int from, int to, QRgb color) {  // columns from..to inclusive
        ++to;
        if (y < 0 || y >= height || !Clip(from, to, width)) {
            return;
        }
        std::fill(rows[y] + from, rows[y] + to, color);
    };
    for (int k = 0; k < count; ++k) {
        const int left = k, top = k, right = width - 1 - k, bottom = height - 1 - k;
        column(left, top, bottom, topLeft);
        row(top, left, right - 1, topLeft);
        column(right, top, bottom, bottomRight);
        row(bottom, left, right, bottomRight);
    }
}

void OffscreenBitmap::DrawFocusRect(const Box& box) {
    if (box.right <= box.left || box.bottom <= box.top) {
        return;
    }
    if (image_.isNull()) {
        return;
    }
    const Rows rows(image_);
    const int right = box.right - 1;
    const int bottom = box.bottom - 1;
    auto invert = [&](int x, int y) {
        if (x >= 0 && x < Width() && y >= 0 && y < Height() && (x + y) % 2 == 0) {
            rows[y][x] ^= 0x00FFFFFF;
        }
    };
    // Each outline pixel once, so that the corners are not inverted twice.
    for (int x = box.left; x <= right; ++x) {
        invert(x, box.top);
        if (bottom != box.top) {
            invert(x, bottom);
        }
    }
    for (int y = box.top + 1; y < bottom; ++y) {
        invert(box.left, y);
        if (right != box.left) {
            invert(right, y);
        }
    }
}

void OffscreenBitmap::SetFont(const QFont& font) {
    font_ = font;
}

QSize OffscreenBitmap::TextExtent(const QString& text) const {
    const QFontMetrics metrics(font_, &MetricsDevice());
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

void OffscreenBitmap::PaintText(int x, int y, const QString& text, QRgb color) {
    if (image_.isNull() || text.isEmpty()) {
        return;
    }
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(color));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

void OffscreenBitmap::BlockCopy(QPainter& painter) const {
    painter.drawImage(0, 0, image_);
}

}  // namespace gradientbutton
