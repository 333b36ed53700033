#include "gradientbutton/GradientFills.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gradientbutton/MulDiv.h"
#include "gradientbutton/PixelImage.h"

using namespace gradientbutton;

namespace {

constexpr Pixel kUntouched = 0xFF123456;

PixelImage Filled(GradientStyle style, int width, int height, Color begin, Color end) {
    PixelImage bitmap(width, height);
    bitmap.Canvas().FillRect({0, 0, width, height}, kUntouched);
    FillGradient(style, bitmap.Canvas(), Gradient::Between(begin, end));
    return bitmap;
}

// The linear band that covers position p of a size: band i covers MulDiv(i, size, 256) up
// to MulDiv(i + 1, size, 256); the strip after the last band belongs to band 254.
int LinearBand(int p, int size) {
    int band = 0;
    for (int i = 0; i < 255; ++i) {
        if (MulDiv(i, size, 256) <= p) {
            band = i;
        }
    }
    return band;
}

// The step of row (column) p in a centre fill of a size, as the result is laid out:
// rows 0 to N - 1 take steps 0 to N - 1; the rows below mirror them; with an odd size
// the middle row repeats step N - 1.
int CentreStep(int p, int size) {
    const int n = size / 2;
    if (p < n) {
        return p;
    }
    if (size % 2 == 1 && p == n) {
        return n - 1;
    }
    return size - 1 - p;
}

const Gradient kWide = Gradient::Between(0x20FF00, 0xF000FF);  // every channel moves

}  // namespace

TEST(LinearFills, EachPixelTakesTheBandThatCoversItAndTheLastBandReachesTheFarEdge) {
    for (int size : {1, 2, 25, 128, 129, 255, 256, 300, 384, 385, 640, 700}) {
        SCOPED_TRACE(size);
        const PixelImage vertical = Filled(GradientStyle::Vertical, 3, size, 0x20FF00, 0xF000FF);
        const PixelImage horizontal =
            Filled(GradientStyle::Horizontal, size, 3, 0x20FF00, 0xF000FF);
        for (int p = 0; p < size; ++p) {
            const Pixel expected = kWide.Step(LinearBand(p, size), 255);
            ASSERT_EQ(Rgb(vertical.At(1, p)), Rgb(expected)) << "row " << p;
            ASSERT_EQ(Rgb(horizontal.At(p, 1)), Rgb(expected)) << "column " << p;
        }
        // The 256ths leave this many pixels after band 254: they take its colour.
        const int strip = size - MulDiv(255, size, 256);
        const int expectedStrip = size <= 128 ? 0 : size <= 384 ? 1 : size <= 640 ? 2 : 3;
        EXPECT_EQ(strip, expectedStrip);
    }
}

TEST(LinearFills, TheMainWindowButtonRowsAndTheEndColourNeverReached) {
    const PixelImage face = Filled(GradientStyle::Vertical, 300, 25, 0xC0C0C0, 0x000000);
    struct Row {
        int row, level;
    };
    for (Row r : {Row{0, 188}, Row{1, 181}, Row{12, 96}, Row{23, 11}, Row{24, 4}}) {
        EXPECT_EQ(Rgb(face.At(150, r.row)), Rgb(Grey(r.level))) << "row " << r.row;
    }
    // Band 254 is the last: black itself is never drawn, even on 256 rows.
    const PixelImage tall = Filled(GradientStyle::Vertical, 1, 256, 0xC0C0C0, 0x000000);
    EXPECT_EQ(Rgb(tall.At(0, 255)), Rgb(Grey(1)));
}

TEST(CentreFills, RowsMirrorAroundTheMiddleInStepsOfHalfTheSize) {
    for (int size : {2, 3, 4, 24, 25, 101}) {
        SCOPED_TRACE(size);
        const int n = size / 2;
        const PixelImage vertical = Filled(GradientStyle::VertCenter, 5, size, 0x20FF00, 0xF000FF);
        const PixelImage horizontal =
            Filled(GradientStyle::HorzCenter, size, 5, 0x20FF00, 0xF000FF);
        for (int p = 0; p < size; ++p) {
            const Pixel expected = kWide.Step(CentreStep(p, size), n);
            ASSERT_EQ(Rgb(vertical.At(2, p)), Rgb(expected)) << "row " << p;
            ASSERT_EQ(Rgb(horizontal.At(p, 2)), Rgb(expected)) << "column " << p;
        }
    }
}

TEST(CentreFills, SilverToBlackOn25RowsAndNothingBelowTwo) {
    const PixelImage face = Filled(GradientStyle::VertCenter, 10, 25, 0xC0C0C0, 0x000000);
    const int levels[25] = {192, 176, 160, 144, 128, 112, 96,  80,  64,  48,  32,  16, 16,
                            16,  32,  48,  64,  80,  96,  112, 128, 144, 160, 176, 192};
    for (int row = 0; row < 25; ++row) {
        EXPECT_EQ(Rgb(face.At(4, row)), Rgb(Grey(levels[row]))) << "row " << row;
    }
    const PixelImage flat = Filled(GradientStyle::VertCenter, 10, 1, 0xC0C0C0, 0x000000);
    EXPECT_EQ(flat.At(3, 0), kUntouched);
    const PixelImage narrow = Filled(GradientStyle::HorzCenter, 1, 10, 0xC0C0C0, 0x000000);
    EXPECT_EQ(narrow.At(0, 3), kUntouched);
}

TEST(ShapeFills, BoxesStartOneStepInsideAndCloseOnTheCentre) {
    const auto ellipses = EllipseBoxes(100, 25);
    EXPECT_EQ(ellipses[0], (Box{-24, -5, 124, 30}));
    EXPECT_EQ(ellipses[254].left, 50);
    EXPECT_LE(ellipses[254].right - ellipses[254].left, 1);
    EXPECT_LE(ellipses[254].bottom - ellipses[254].top, 2);  // 1 row, give or take rounding

    const auto rectangles = RectangleBoxes(100, 25);
    EXPECT_EQ(rectangles[0], (Box{0, 0, 99, 24}));
    EXPECT_EQ(rectangles[254].left, 49);  // 50 less rounding error, truncated
    EXPECT_EQ(rectangles[254].top, 11);

    // While the size is from 2 to 509 the first rectangle leaves the last column; from
    // 510 on the step is a pixel or more and leaves a margin on both sides.
    EXPECT_EQ(RectangleBoxes(2, 2)[0], (Box{0, 0, 1, 1}));
    EXPECT_EQ(RectangleBoxes(509, 509)[0], (Box{0, 0, 508, 508}));
    EXPECT_EQ(RectangleBoxes(510, 510)[0], (Box{1, 1, 509, 509}));
    for (int i = 1; i < 255; ++i) {
        const Box& outer = rectangles[i - 1];
        const Box& inner = rectangles[i];
        EXPECT_TRUE(inner.left >= outer.left && inner.top >= outer.top &&
                    inner.right <= outer.right && inner.bottom <= outer.bottom)
            << i;
    }
}

TEST(ShapeFills, EachPixelShowsTheLastShapeThatCoversIt) {
    struct Size {
        int width, height;
    };
    for (Size size : {Size{100, 25}, Size{297, 37}, Size{13, 7}, Size{3, 3}, Size{520, 12}}) {
        SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
        const PixelImage rectangle =
            Filled(GradientStyle::Rectangle, size.width, size.height, 0x20FF00, 0xF000FF);
        const PixelImage elliptic =
            Filled(GradientStyle::Elliptic, size.width, size.height, 0x20FF00, 0xF000FF);
        const auto rectangles = RectangleBoxes(size.width, size.height);
        const auto ellipses = EllipseBoxes(size.width, size.height);
        int ellipseMismatches = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                // The first shape is taken as the whole face.
                int lastRectangle = 0, lastEllipse = 0;
                for (int i = 1; i < 255; ++i) {
                    const Box& r = rectangles[i];
                    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
                        lastRectangle = i;
                    }
                    const Box& e = ellipses[i];
                    if (e.right > e.left && e.bottom > e.top) {
                        const double dx =
                            (x + 0.5 - (e.left + e.right) / 2.0) * 2 / (e.right - e.left);
                        const double dy =
                            (y + 0.5 - (e.top + e.bottom) / 2.0) * 2 / (e.bottom - e.top);
                        if (dx * dx + dy * dy <= 1) {
                            lastEllipse = i;
                        }
                    }
                }
                ASSERT_EQ(Rgb(rectangle.At(x, y)), Rgb(kWide.Step(lastRectangle, 255)))
                    << x << "," << y;
                if (elliptic.At(x, y) != kWide.Step(lastEllipse, 255)) {
                    ++ellipseMismatches;
                }
            }
        }
        EXPECT_EQ(ellipseMismatches, 0);
    }
}

TEST(ShapeFills, EllipticCornersAreLightAndTheCentreDark) {
    // The first ellipses all reach beyond the corners, so the corners show an early step;
    // the centre shows one of the last.
    const PixelImage face = Filled(GradientStyle::Elliptic, 100, 25, 0xC0C0C0, 0x000000);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{99, 0}, std::pair{0, 24}, std::pair{99, 24}}) {
        EXPECT_GE(Red(face.At(x, y)), 180) << x << "," << y;
    }
    EXPECT_LE(Red(face.At(50, 12)), 8);
}

TEST(GradientFills, EqualColoursGiveAFlatFaceInEveryStyle) {
    for (GradientStyle style :
         {GradientStyle::Horizontal, GradientStyle::Vertical, GradientStyle::Elliptic,
          GradientStyle::Rectangle, GradientStyle::VertCenter, GradientStyle::HorzCenter}) {
        for (auto [width, height] : {std::pair{100, 25}, std::pair{297, 37}, std::pair{700, 520}}) {
            const PixelImage face = Filled(style, width, height, 0x3366CC, 0x3366CC);
            const gradientbutton::Pixel flat = FromBgr(0x3366CC);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // The readable colours are written only for a pixel that differs: there
                    // are 2.3 million pixels.
                    const gradientbutton::Pixel pixel = face.At(x, y);
                    if (Red(pixel) != Red(flat) || Green(pixel) != Green(flat) ||
                        Blue(pixel) != Blue(flat)) {
                        ASSERT_EQ(Rgb(pixel), Rgb(flat))
                            << "style " << int(style) << " " << width << "x" << height << " at "
                            << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(GradientFills, AStyleOutsideTheEnumerationFillsNothing) {
    const PixelImage face = Filled(static_cast<GradientStyle>(6), 10, 10, 0xC0C0C0, 0x000000);
    EXPECT_EQ(face.At(5, 5), kUntouched);
}
