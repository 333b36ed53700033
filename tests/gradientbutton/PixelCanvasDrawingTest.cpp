// The shapes of the face drawn on a canvas: rectangles, ellipses, the bevelled frame and
// the focus mark, clipped to the canvas.
#include "gradientbutton/PixelCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "gradientbutton/PixelImage.h"

using namespace gradientbutton;

namespace {

// Ink(bitmap, kBack) counts every pixel that is not kBack as drawn, so kInk must differ from it.
constexpr Pixel kBack = 0xFF102030;
constexpr Pixel kInk = 0xFFF0E0D0;

// Each case starts from a fresh picture filled with kBack, so the ink it finds is only what that
// case drew.
PixelImage Blank(int width, int height) {
    PixelImage image(width, height);
    image.Canvas().FillRect({0, 0, width, height}, kBack);
    return image;
}

}  // namespace

// Boxes are left, top, right, bottom, with right and bottom exclusive: {1, 1, 3, 2} covers columns
// 1 and 2 of row 1. The INT_MIN to INT_MAX case must clip to all 5 columns of row 2.
TEST(PixelCanvas, FillRectIsHalfOpenAndClipped) {
    struct Case {
        Box box;
        Pixels filled;
    };
    const Case cases[] = {
        {{1, 1, 3, 2}, {{1, 1}, {2, 1}}},
        {{2, 2, 2, 4}, {}},          // no width
        {{3, 1, 1, 3}, {}},          // right before left
        {{-5, -5, 1, 1}, {{0, 0}}},  // clipped at the top left
        {{4, 3, 99, 99}, {{4, 3}}},  // clipped at the bottom right
        {{INT_MIN, 2, INT_MAX, 3}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    };
    for (const Case& c : cases) {
        PixelImage bitmap = Blank(5, 4);
        bitmap.Canvas().FillRect(c.box, kInk);
        EXPECT_EQ(Ink(bitmap, kBack), c.filled)
            << c.box.left << "," << c.box.top << "," << c.box.right << "," << c.box.bottom;
    }
}

TEST(PixelCanvas, FillEllipseStaysInItsBoxAndIsSymmetric) {
    struct Case {
        Box box;
        std::size_t exactCount;  // 0: not checked
    };
    // An exactCount of 0 skips the count. The one-column box {5, 5, 6, 25} is 20 rows tall, so it
    // gives 20 pixels. The one-row box from 2 to 30 gives 28.
    const Case cases[] = {
        {{10, 10, 11, 11}, 1},                                            // one pixel
        {{10, 10, 12, 11}, 2}, {{3, 4, 27, 16}, 0}, {{5, 5, 6, 25}, 20},  // one column
        {{2, 9, 30, 10}, 28},                                             // one row
        {{10, 10, 10, 20}, 0},                                            // empty
        {{12, 10, 10, 20}, 0},                                            // inverted: empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.box.left << "," << c.box.top << "," << c.box.right
                                          << "," << c.box.bottom);
        PixelImage bitmap = Blank(40, 30);
        bitmap.Canvas().FillEllipse(c.box, kInk);
        const Pixels ink = Ink(bitmap, kBack);
        // A box with no width or height, or an inverted one, must draw nothing, and the shape
        // checks below would not apply to it.
        if (c.box.right <= c.box.left || c.box.bottom <= c.box.top) {
            EXPECT_TRUE(ink.empty());
            continue;
        }
        if (c.exactCount) {
            EXPECT_EQ(ink.size(), c.exactCount);
        }
        Pixels mirrored;
        for (auto [x, y] : ink) {
            EXPECT_GE(x, c.box.left);
            EXPECT_LT(x, c.box.right);
            EXPECT_GE(y, c.box.top);
            EXPECT_LT(y, c.box.bottom);
            // This reflects each pixel through the box's centre: with left 3 and right 27, x = 3
            // maps to 26. Equal sets mean the ellipse is point-symmetric.
            mirrored.insert({c.box.left + c.box.right - 1 - x, c.box.top + c.box.bottom - 1 - y});
        }
        EXPECT_EQ(mirrored, ink);
        // The middle row and column reach the box's sides.
        const int midY = (c.box.top + c.box.bottom - 1) / 2;
        const int midX = (c.box.left + c.box.right - 1) / 2;
        EXPECT_TRUE(ink.count({c.box.left, midY}) && ink.count({c.box.right - 1, midY}));
        EXPECT_TRUE(ink.count({midX, c.box.top}) && ink.count({midX, c.box.bottom - 1}));
    }
}

// The small picture's box is the big one's box moved by (-20, -20). The 20 x 10 picture must
// therefore match the big picture's window at (20, 20).
TEST(PixelCanvas, FillEllipseBeyondTheEdgesIsClippedNotMoved) {
    PixelImage big = Blank(60, 40);
    big.Canvas().FillEllipse({10, 10, 50, 30}, kInk);
    PixelImage small = Blank(20, 10);
    small.Canvas().FillEllipse({-10, -10, 30, 10}, kInk);
    EXPECT_EQ(small, big.Copy(20, 20, 20, 10));
}

TEST(PixelCanvas, Frame3DDrawsNestedRingsWithTheCornersOfTheBottomRightColour) {
    constexpr Pixel kTopLeft = 0xFFFFFFFF;
    constexpr Pixel kBottomRight = 0xFF808080;
    const int width = 9, height = 7;
    // With a height of 7, rings 0 to 2 are whole outlines. Ring 3 is row 3 alone, from x = 3 to 5.
    const int kWholeRings = 3;  // ring 3 is the middle row alone
    // For -1 and 0 every pixel must stay kBack. The last count is one past INT_MAX, held in 64
    // bits.
    for (std::int64_t rings : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}, std::int64_t{3},
                               std::int64_t{INT_MAX} + 1}) {
        SCOPED_TRACE(rings);
        PixelImage bitmap = Blank(width, height);
        bitmap.Canvas().Frame3D(kTopLeft, kBottomRight, rings);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // A pixel's ring is its least distance to an edge. At (1, 5) the bottom distance
                // is 1, so the pixel is on ring 1's bottom side. Corner (8, 0) has a right
                // distance of 0, so it takes the bottom-right colour.
                const int right = width - 1 - x, bottom = height - 1 - y;  // distances
                const int ring = std::min({x, y, right, bottom});
                if (ring >= rings) {
                    EXPECT_EQ(Rgb(bitmap.At(x, y)), Rgb(kBack)) << x << "," << y;
                } else if (ring < kWholeRings) {
                    const bool bottomRight = right == ring || bottom == ring;
                    EXPECT_EQ(Rgb(bitmap.At(x, y)), Rgb(bottomRight ? kBottomRight : kTopLeft))
                        << x << "," << y;
                }  // rings that cross the middle row may look either way
            }
        }
    }
}

TEST(PixelCanvas, FocusRectInvertsEveryOtherOutlinePixelOnce) {
    PixelImage bitmap = Blank(12, 8);
    // Filling the right part with kInk checks the mark over two colours.
    bitmap.Canvas().FillRect({3, 0, 12, 8}, kInk);
    const PixelImage before = bitmap;
    bitmap.Canvas().DrawFocusRect({1, 1, 11, 7});
    const PixelImage marked = bitmap;
    std::size_t changed = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 12; ++x) {
            // The outline of {1, 1, 11, 7}, with right and bottom exclusive, is columns 1 and 10
            // and rows 1 and 6.
            const bool outline =
                (x == 1 || x == 10 || y == 1 || y == 6) && x >= 1 && x <= 10 && y >= 1 && y <= 6;
            const Pixel was = before.At(x, y);
            const Pixel now = marked.At(x, y);
            if (now != was) {
                ++changed;
                EXPECT_TRUE(outline) << x << "," << y;
                // XOR with 0x00FFFFFF flips the three colour channels and keeps the top byte.
                EXPECT_EQ(now, was ^ 0x00FFFFFF) << x << "," << y;
                // Dotted: the neighbours along the outline keep their colour.
                if (y == 1 || y == 6) {
                    EXPECT_EQ(marked.At(x + 1, y), before.At(x + 1, y));
                }
            }
        }
    }
    // The outline has 10 + 10 + 4 + 4 = 28 pixels.
    EXPECT_EQ(changed, 14u);  // half of the 28 outline pixels
    // Drawing the mark again inverts the same pixels back, restoring the picture.
    bitmap.Canvas().DrawFocusRect({1, 1, 11, 7});
    EXPECT_EQ(bitmap, before);
}
