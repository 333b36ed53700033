#include "gradientbutton/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace gradientbutton {
namespace {

// Clip a half-open span [from, to) to [0, limit).
bool Clip(int& from, int& to, int limit) {
    from = std::max(from, 0);
    to = std::min(to, limit);
    return from < to;
}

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

PixelCanvas::PixelCanvas(Pixel* bits, int width, int height, std::ptrdiff_t bytesPerRow) {
    if (bits != nullptr && width > 0 && height > 0) {
        bits_ = bits;
        width_ = width;
        height_ = height;
        bytesPerRow_ = bytesPerRow;
    }
}

void PixelCanvas::FillRect(const Box& box, Pixel color) const {
    int left = box.left, right = box.right, top = box.top, bottom = box.bottom;
    if (!Clip(left, right, Width()) || !Clip(top, bottom, Height())) {
        return;
    }
    for (int y = top; y < bottom; ++y) {
        std::fill(Row(y) + left, Row(y) + right, color);
    }
}

void PixelCanvas::FillEllipse(const Box& box, Pixel color) const {
    FillEllipses(std::span(&box, 1), std::span(&color, 1));
}

// Row by row, shape k paints only its pixels that shape k + 1 does not cover: those are
// painted again later anyway. A pixel thus ends in the colour of the last shape that
// covers it, as when every shape is filled whole in turn.
template <typename Shape>
void PixelCanvas::FillInOrder(std::span<const Shape> shapes, std::span<const Pixel> colors) const {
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
    for (int y = top; y < bottom; ++y) {
        Pixel* row = Row(y);
        Span previous;
        Pixel previousColor = 0;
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

void PixelCanvas::FillRects(std::span<const Box> boxes, std::span<const Pixel> colors) const {
    std::vector<RectShape> shapes;
    shapes.reserve(boxes.size());
    for (const Box& box : boxes) {
        shapes.emplace_back(box);
    }
    FillInOrder(std::span<const RectShape>(shapes), colors.first(boxes.size()));
}

void PixelCanvas::FillEllipses(std::span<const Box> boxes, std::span<const Pixel> colors) const {
    std::vector<EllipseShape> shapes;
    shapes.reserve(boxes.size());
    for (const Box& box : boxes) {
        shapes.emplace_back(box);
    }
    FillInOrder(std::span<const EllipseShape>(shapes), colors.first(boxes.size()));
}

void PixelCanvas::Frame3D(Pixel topLeft, Pixel bottomRight, std::int64_t rings) const {
    const int width = Width();
    const int height = Height();
    if (bits_ == nullptr) {
        return;
    }
    // The rings stop where they meet in the middle: the one that is a single row or
    // column is the last, so that a frame deeper than half the face fills it with the two
    // colours rather than crossing itself.
    const int maxRings = std::min((width + 1) / 2, (height + 1) / 2);
    const int count = static_cast<int>(std::clamp<std::int64_t>(rings, 0, maxRings));
    auto column = [&](int x, int from, int to, Pixel color) {  // rows from..to inclusive
        ++to;
        if (x < 0 || x >= width || !Clip(from, to, height)) {
            return;
        }
        for (int y = from; y < to; ++y) {
            Row(y)[x] = color;
        }
    };
    auto row = [&](int y, int from, int to, Pixel color) {  // columns from..to inclusive
        ++to;
        if (y < 0 || y >= height || !Clip(from, to, width)) {
            return;
        }
        std::fill(Row(y) + from, Row(y) + to, color);
    };
    for (int k = 0; k < count; ++k) {
        const int left = k, top = k, right = width - 1 - k, bottom = height - 1 - k;
        column(left, top, bottom, topLeft);
        row(top, left, right - 1, topLeft);
        column(right, top, bottom, bottomRight);
        row(bottom, left, right, bottomRight);
    }
}

void PixelCanvas::DrawFocusRect(const Box& box) const {
    if (box.right <= box.left || box.bottom <= box.top) {
        return;
    }
    if (bits_ == nullptr) {
        return;
    }
    const int right = box.right - 1;
    const int bottom = box.bottom - 1;
    auto invert = [&](int x, int y) {
        if (x >= 0 && x < Width() && y >= 0 && y < Height() && (x + y) % 2 == 0) {
            Row(y)[x] ^= 0x00FFFFFF;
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

void PixelCanvas::TakeOver(const PixelCanvas& from) const {
    FillRect({0, 0, Width(), Height()}, 0xFF000000);
    const int keepWidth = std::min(Width(), from.Width());
    const int keepHeight = std::min(Height(), from.Height());
    for (int y = 0; y < keepHeight; ++y) {
        std::memcpy(Row(y), from.Row(y), static_cast<std::size_t>(keepWidth) * sizeof(Pixel));
    }
}

}  // namespace gradientbutton
