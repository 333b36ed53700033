/*
 * Builds the background in full colour before palette reduction. Each row's sky colour is computed
 * once and kept in skyRows, and the canvas is filled from those rows. The painted count is then
 * reset, so only the title and PaintYoke's work mark pixels as painted. Calls must keep that
 * order: a Fill after StartCounting would make every pixel count as painted.
 */
#include "tools/Background.h"

#include <QPainterPath>

#include "tools/Mask.h"
#include "tools/TextPath.h"
#include "tools/Yoke.h"

namespace artwork {

namespace {

constexpr Colour kZenith = Hex(0x0A1E4E);
constexpr Colour kSkyBend = Hex(0x00468C);  // pulls the middle of the sky towards blue
constexpr Colour kHaze = Hex(0xD9E4EC);

// A smooth curve from the zenith to the haze (a quadratic Bezier curve in colour).
Colour SkyAt(double y) {
    // The three weights always sum to 1. At mid-height, t = 0.5 gives a = 0.25, b = 0.5, c = 0.25,
    // so kSkyBend contributes half of the colour there.
    const double t = y / kBackgroundHeight;
    const double a = (1 - t) * (1 - t);
    const double b = 2 * t * (1 - t);
    const double c = t * t;
    return {a * kZenith.r + b * kSkyBend.r + c * kHaze.r,
            a * kZenith.g + b * kSkyBend.g + c * kHaze.g,
            a * kZenith.b + b * kSkyBend.b + c * kHaze.b, 1.0};
}

void PaintTitle(Canvas& canvas, const QString& titleFont) {
    QPainterPath title = TextPath(titleFont, 21, QStringLiteral("FLIGHT SIMULATOR 2004"), 0.6);
    const QRectF box = title.boundingRect();
    // Moves the path's left edge to (width - box width) / 2 so the title is centred horizontally,
    // and moves it 38 down.
    title.translate((kBackgroundWidth - box.width()) / 2 - box.left(), 38);
    // Under Rasterize's winding rule, places where glyph outlines overlap stay filled; the
    // odd-even rule would leave holes there.
    title.setFillRule(Qt::WindingFill);

    // The shadow is the title moved 1.5 right and 2 down, blurred by one pixel, and painted first
    // so the title covers it.
    Mask shadow = Rasterize(title.translated(1.5, 2), kBackgroundWidth, kBackgroundHeight);
    shadow.Blur(1);
    canvas.Paint(shadow, Solid(Hex(0x020A1E)), 0.75);
    // Taken after the translate so the gradient runs from the placed title's top edge to its
    // bottom edge.
    const QRectF placed = title.boundingRect();
    canvas.Paint(Rasterize(title, kBackgroundWidth, kBackgroundHeight),
                 Linear(0, placed.top(), 0, placed.bottom(),
                        {{0.0, Hex(0xFFFFFF)}, {0.55, Hex(0xF2F6FC)}, {1.0, Hex(0xBFD3EC)}}));
}

}  // namespace

BackgroundScene PaintBackground(const QString& titleFont) {
    BackgroundScene scene{Canvas(kBackgroundWidth, kBackgroundHeight), {}};
    for (int y = 0; y < kBackgroundHeight; ++y) {
        // Samples the centre of each row, matching the y + 0.5 that Fill passes to its shader;
        // static_cast<int> in the lambda truncates that back to the row index.
        scene.skyRows.push_back(SkyAt(y + 0.5));
    }
    const std::vector<Colour>& rows = scene.skyRows;
    scene.canvas.Fill([&rows](double, double y) { return rows[static_cast<int>(y)]; });
    scene.canvas.StartCounting();

    PaintTitle(scene.canvas, titleFont);
    PaintYoke(scene.canvas, kBackgroundWidth / 2.0, 60);
    return scene;
}

}  // namespace artwork
