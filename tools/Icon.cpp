/*
 * Paints the icon onto a canvas, back to front. First comes a rounded square with a vertical
 * gradient, then a border ring made by subtracting a smaller rounded square from its mask, then a
 * fading gloss at 32 pixels and up. The yoke is gathered into one path: a stroked arm, a hub, a
 * column and, when detailed, two grips. That path is used twice: shifted as a shadow clipped to
 * the square, then filled with a gradient. A badge is added last. Grid converts sixteenths of the
 * size into positions that are rounded and mirrored about the middle.
 */
#include "tools/Icon.h"

#include <QPainterPath>

#include <cmath>

#include "tools/Mask.h"
#include "tools/Shapes.h"

namespace artwork {

namespace {

constexpr Colour kSkyTop = Hex(0x5FB4F5);
constexpr Colour kSkyBottom = Hex(0x1A62C0);
constexpr Colour kBorder = Hex(0x123F80);
constexpr Colour kWhite = Hex(0xFFFFFF);
constexpr Colour kPaleWhite = Hex(0xD5E2F2);
constexpr Colour kShadow = Hex(0x0A2A5C);
constexpr Colour kBadge = Hex(0x2F7FE0);

// Turns grid steps (0 to 16) into pixels, keeping the picture symmetric about its middle.
class Grid {
  public:
    explicit Grid(int size) : size_(size), step_(size / 16.0) {}
    double X(double steps) const {
        // Rounds the distance from the middle rather than the position, so mirrored steps land at
        // equal distances. At size 24 (step 1.5), X(2) gives 12 - 9 = 3 and X(14) gives 12 + 9 =
        // 21.
        const double fromMiddle = std::lround(std::abs(steps - 8) * step_);
        return size_ / 2.0 + (steps < 8 ? -fromMiddle : fromMiddle);
    }
    double Y(double steps) const { return std::lround(steps * step_); }
    double Length(double steps) const { return steps * step_; }

  private:
    int size_;
    double step_;
};

}  // namespace

Canvas PaintIcon(int size) {
    Canvas canvas(size, size);
    auto mask = [&](const QPainterPath& path) { return Rasterize(path, size, size); };
    const Grid g(size);
    const bool detailed = size >= 32;

    // The rounded square, lit from above.
    const double inset = g.Y(1);
    // The inset is one rounded step: 1 pixel at 16, 3 at 48.
    const QPainterPath square =
        RoundedRect(inset, inset, size - 2 * inset, size - 2 * inset, g.Length(3));
    const Mask squareMask = mask(square);
    canvas.Paint(squareMask, Linear(0, inset, 0, size - inset, {{0, kSkyTop}, {1, kSkyBottom}}));
    const double border = size >= 128 ? 2 : 1;
    // What is left after the subtraction is a ring one border wide (two pixels at 128 and above)
    // along the square's edge.
    Mask edge = squareMask;
    edge.Subtract(mask(RoundedRect(inset + border, inset + border, size - 2 * (inset + border),
                                   size - 2 * (inset + border), g.Length(3) - border)));
    canvas.Paint(edge, Solid(kBorder), 0.7);
    if (detailed) {
        // A band six steps tall just inside the border, fading from 35% white at the inset line to
        // clear.
        Mask gloss = mask(RoundedRect(inset + border, inset + border, size - 2 * (inset + border),
                                      g.Length(6), g.Length(3) - border));
        canvas.Paint(gloss, Linear(0, inset, 0, inset + g.Length(6),
                                   {{0, Hex(0xFFFFFF, 0.35)}, {1, Hex(0xFFFFFF, 0.0)}}));
    }

    // The yoke: two horns joined by a bar, a hub on the bar, the column below it.
    const double leftOuter = g.X(2);
    const double leftInner = g.X(4);
    // The horn's width is two grid steps. At size 16 that is 2 pixels, with axes at 3 and 13.
    const double pen = leftInner - leftOuter;
    const double leftAxis = (leftOuter + leftInner) / 2;
    const double rightAxis = size - leftAxis;
    const double top = g.Y(4) + pen / 2;  // the round end reaches up to grid line 4
    const double barAxis = g.Y(10) - pen / 2;
    const double bend = g.Length(2.5);
    // One open path: down the left axis, a quadratic corner of size `bend`, across the bar,
    // another corner, and up the right axis.
    QPainterPath arm;
    arm.moveTo(leftAxis, top);
    arm.lineTo(leftAxis, barAxis - bend);
    arm.quadTo(leftAxis, barAxis, leftAxis + bend, barAxis);
    arm.lineTo(rightAxis - bend, barAxis);
    arm.quadTo(rightAxis, barAxis, rightAxis, barAxis - bend);
    arm.lineTo(rightAxis, top);

    QPainterPath yoke = Stroke(arm, pen);
    const double hubLeft = g.X(6);
    const double hubTop = g.Y(7);
    const double hubBottom = g.Y(11);
    // Starting at hubLeft with width size - 2 * hubLeft keeps the hub centred, as X mirrors about
    // the middle.
    yoke.addPath(RoundedRect(hubLeft, hubTop, size - 2 * hubLeft, hubBottom - hubTop, g.Length(1)));
    const double columnLeft = g.X(7);
    yoke.addPath(
        RoundedRect(columnLeft, hubBottom - 1, size - 2 * columnLeft, g.Y(13) - hubBottom + 1, 0));
    if (detailed) {
        // Rubber grips, a little thicker than the horns, on their upper half.
        const double half = pen / 2 + std::lround(g.Length(0.25));
        for (const double axis : {leftAxis, rightAxis}) {
            yoke.addPath(
                RoundedRect(axis - half, g.Y(4) - 1, 2 * half, g.Y(7.5) - g.Y(4) + 1, half));
        }
    }
    // All the pieces overlap, and the winding rule keeps every overlap filled.
    yoke.setFillRule(Qt::WindingFill);

    if (size >= 24) {
        // A soft shadow on the large pictures; one pixel straight down on the small ones.
        const bool soft = size >= 48;
        Mask shadow = mask(yoke.translated(soft ? g.Length(0.3) : 0, soft ? g.Length(0.5) : 1));
        // The radius is truncated: 1.2 becomes 1 at 48 and 3.2 becomes 3 at 128. At 24 and 32 the
        // radius is 0, and Blur returns the mask unchanged.
        shadow.Blur(soft ? static_cast<int>(g.Length(0.4)) : 0);
        // Keeps the shadow inside the rounded square so it never darkens the transparent corners.
        shadow.Intersect(squareMask);
        canvas.Paint(shadow, Solid(kShadow), soft ? 0.4 : 0.35);
    }
    canvas.Paint(mask(yoke), Linear(0, g.Y(3), 0, g.Y(13), {{0, kWhite}, {1, kPaleWhite}}));
    if (detailed) {
        const double cy = (hubTop + hubBottom) / 2;
        // Centred on the hub's vertical middle, with a radius of 0.8 of a step.
        canvas.Paint(mask(Circle(size / 2.0, cy, g.Length(0.8))), Solid(kBadge));
    }
    return canvas;
}

}  // namespace artwork
