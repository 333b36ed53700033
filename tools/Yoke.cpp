/*
 * Paints the yoke back to front, each layer covering the ones before: shadow, arm, column and
 * collar, grips, then hub and badge. Every shape is rasterized to a canvas-sized Mask, so masks
 * can be intersected or subtracted to keep highlights inside a body or to leave thin rims. All
 * positions follow from cx and top.
 */
#include "tools/Yoke.h"

#include <QPainterPath>

#include "tools/Mask.h"
#include "tools/Shapes.h"

namespace artwork {

namespace {

// Colours of the metal and the rubber.
constexpr Colour kEdge = Hex(0x07090C);
constexpr Colour kMetalDark = Hex(0x181C23);
constexpr Colour kMetal = Hex(0x2C323C);
constexpr Colour kMetalLight = Hex(0x4F5866);
constexpr Colour kGleam = Hex(0xA9B4C4);
constexpr Colour kRubberDark = Hex(0x0C0D10);
constexpr Colour kRubber = Hex(0x2A2E35);

}  // namespace

void PaintYoke(Canvas& canvas, double cx, double top) {
    const int w = canvas.Width();
    const int h = canvas.Height();
    // Every mask has the canvas's size, which Intersect and Subtract need to pair pixels.
    auto mask = [&](const QPainterPath& path) { return Rasterize(path, w, h); };

    // Key heights, from the top of the grips down.
    const double gripTop = top;
    const double gripBottom = top + 70;
    const double armY = top + 94;  // centre line of the arm's lowest part
    const double hubTop = top + 72;
    const double hubBottom = top + 114;
    const double columnBottom = top + 134;
    const double reach = 100;  // from the centre to each grip's axis

    // An open path down the left grip's axis, round the corner, across at armY and up the right
    // side. It is only ever stroked, and its ends start 20 pixels below gripTop, inside the grips,
    // which hide them.
    QPainterPath arm;
    arm.moveTo(cx - reach, gripTop + 20);
    arm.lineTo(cx - reach, armY - 26);
    arm.cubicTo(cx - reach, armY - 6, cx - reach + 12, armY, cx - reach + 34, armY);
    arm.lineTo(cx + reach - 34, armY);
    arm.cubicTo(cx + reach - 12, armY, cx + reach, armY - 6, cx + reach, armY - 26);
    arm.lineTo(cx + reach, gripTop + 20);

    QPainterPath grips;
    grips.addPath(RoundedRect(cx - reach - 12, gripTop, 24, gripBottom - gripTop, 11));
    grips.addPath(RoundedRect(cx + reach - 12, gripTop, 24, gripBottom - gripTop, 11));
    grips.setFillRule(Qt::WindingFill);

    const QPainterPath hub = RoundedRect(cx - 40, hubTop, 80, hubBottom - hubTop, 12);
    const QPainterPath column =
        RoundedRect(cx - 10, hubBottom - 6, 20, columnBottom - hubBottom + 6, 3);
    const QPainterPath collar = RoundedRect(cx - 30, columnBottom - 8, 60, 14, 5);

    // Everything together, for the outline and the shadow.
    QPainterPath whole = Stroke(arm, 16);
    whole.addPath(grips);
    whole.addPath(hub);
    whole.addPath(column);
    whole.addPath(collar);
    whole.setFillRule(Qt::WindingFill);

    // Moved 3 right and 5 down and blurred, then painted first so every later layer lies on top of
    // it.
    Mask shadow = mask(whole.translated(3, 5));
    shadow.Blur(2);
    canvas.Paint(shadow, Solid(Hex(0x061430)), 0.35);

    // The arm: a dark tube with a lighter core and a gleam along its upper side.
    const Mask armBody = mask(Stroke(arm, 16));
    canvas.Paint(armBody, Solid(kEdge));
    canvas.Paint(mask(Stroke(arm, 12)), Solid(kMetalDark));
    // Raised 1.5 pixels, the 8-wide core reaches 5.5 above the centre line and 2.5 below it,
    // toward the lit upper side. It is kept within the body.
    Mask core = mask(Stroke(arm.translated(0, -1.5), 8));
    core.Intersect(armBody);
    canvas.Paint(core, Solid(kMetal));
    Mask gleam = mask(Stroke(arm.translated(-0.5, -3.5), 2.5));
    // The gleam spans 2.25 to 4.75 above the centre line and is kept within the 11-wide stroke,
    // inside the dark 12-wide band.
    gleam.Intersect(mask(Stroke(arm, 11)));
    canvas.Paint(gleam, Solid(kGleam), 0.55);

    // The column and its collar, round: light down the middle, dark at the sides.
    const std::vector<Stop> round = {
        {0.0, kRubberDark}, {0.35, kMetalLight}, {0.6, kMetal}, {1.0, kEdge}};
    // Both points share y, so the colour varies only across the column, from its left edge at cx -
    // 10 to its right edge at cx + 10.
    canvas.Paint(mask(column), Linear(cx - 10, 0, cx + 10, 0, round));
    canvas.Paint(mask(collar), Linear(cx - 30, 0, cx + 30, 0, round));
    Mask collarEdge = mask(collar);
    // The collar minus a copy inset by 1 leaves a one-pixel outline.
    collarEdge.Subtract(mask(RoundedRect(cx - 29, columnBottom - 7, 58, 12, 4)));
    canvas.Paint(collarEdge, Solid(kEdge), 0.8);

    // The grips: rubber, round, with grooves for the fingers.
    for (const double gx : {cx - reach, cx + reach}) {
        const QPainterPath grip = RoundedRect(gx - 12, gripTop, 24, gripBottom - gripTop, 11);
        const Mask gripMask = mask(grip);
        canvas.Paint(gripMask, Solid(kEdge));
        // Inset by 1 on every side, so the black grip shows as a one-pixel edge around the rubber.
        const Mask inner =
            mask(RoundedRect(gx - 11, gripTop + 1, 22, gripBottom - gripTop - 2, 10));
        canvas.Paint(inner, Linear(gx - 11, 0, gx + 11, 0,
                                   {{0.0, kRubberDark},
                                    {0.3, kRubber},
                                    {0.45, Hex(0x3A3F48)},
                                    {0.75, kRubberDark},
                                    {1.0, kEdge}}));
        QPainterPath grooves;
        // With a grip 70 high, the grooves start at 16, 24, 32, 40, 48 and 56 below gripTop: six
        // in all.
        for (double y = gripTop + 16; y < gripBottom - 8; y += 8) {
            grooves.addRect(gx - 12, y, 24, 1.5);
        }
        grooves.setFillRule(Qt::WindingFill);
        Mask grooveMask = mask(grooves);
        // The groove bars span the full grip width and are trimmed to the rubber here.
        grooveMask.Intersect(inner);
        canvas.Paint(grooveMask, Solid(kEdge), 0.85);
        // A narrow strip left of the grip's centre, toward the light.
        Mask shine = mask(RoundedRect(gx - 7, gripTop + 3, 5, gripBottom - gripTop - 12, 2.5));
        shine.Intersect(inner);
        canvas.Paint(shine, Solid(kGleam), 0.18);
    }

    // The hub: a plate, lit from above, with a rim and a badge.
    canvas.Paint(mask(hub), Solid(kEdge));
    const QPainterPath face = RoundedRect(cx - 38, hubTop + 2, 76, hubBottom - hubTop - 4, 10);
    // Both points share x, so the shading runs only from the face's top to its bottom.
    canvas.Paint(mask(face), Linear(0, hubTop, 0, hubBottom,
                                    {{0.0, kMetalLight}, {0.45, kMetal}, {1.0, kMetalDark}}));
    Mask rim = mask(face);
    // The inner rectangle is 1 in on each side and 1.5 down at the top, but it ends 0.5 below the
    // face. The rim therefore lights the top and sides and leaves no bottom edge.
    rim.Subtract(mask(RoundedRect(cx - 37, hubTop + 3.5, 74, hubBottom - hubTop - 5, 9)));
    canvas.Paint(rim, Solid(kGleam), 0.5);

    // Midway down the hub: top + 93.
    const double badgeY = (hubTop + hubBottom) / 2;
    // Three nested discs: a 1-pixel dark ring, a metal ring shaded corner to corner, and a blue
    // centre of radius 8.5.
    canvas.Paint(mask(Circle(cx, badgeY, 12.5)), Solid(kEdge));
    canvas.Paint(mask(Circle(cx, badgeY, 11.5)),
                 Linear(cx - 10, badgeY - 10, cx + 10, badgeY + 10,
                        {{0.0, Hex(0xE4E9F0)}, {0.5, Hex(0x9AA3B1)}, {1.0, Hex(0x5A6270)}}));
    canvas.Paint(
        mask(Circle(cx, badgeY, 8.5)),
        Linear(0, badgeY - 8, 0, badgeY + 8, {{0.0, Hex(0x2E64B8)}, {1.0, Hex(0x0F2D66)}}));
    // A pair of wings on the badge.
    QPainterPath wings;
    // A trapezoid 14 wide at the top and 8 at the bottom, with a small ellipse over its middle.
    // Winding fill keeps their overlap filled.
    wings.moveTo(cx - 7, badgeY - 1);
    wings.lineTo(cx + 7, badgeY - 1);
    wings.lineTo(cx + 4, badgeY + 1.5);
    wings.lineTo(cx - 4, badgeY + 1.5);
    wings.closeSubpath();
    wings.addEllipse(QPointF(cx, badgeY + 0.5), 2, 2.5);
    wings.setFillRule(Qt::WindingFill);
    canvas.Paint(mask(wings), Solid(Hex(0xEEF2F8)));
}

}  // namespace artwork
