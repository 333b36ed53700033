// The canvas over a buffer whose rows are longer than the picture, as a toolkit's bitmap
// may lay them out: the same picture as over rows without a gap, and the gap untouched.
#include "gradientbutton/PixelCanvas.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using namespace gradientbutton;

namespace {

constexpr int kWidth = 13;
constexpr int kHeight = 9;
constexpr int kGap = 3;  // pixels after each row of the padded buffer
constexpr Pixel kBack = 0xFF102030;
constexpr Pixel kGapFill = 0x5A5A5A5A;

// A buffer of kWidth x kHeight pixels with `gap` unused pixels after each row.
struct Buffer {
    explicit Buffer(int gap)
        : stride(kWidth + gap), pixels(std::size_t(stride) * kHeight, kGapFill) {
        Canvas().FillRect({0, 0, kWidth, kHeight}, kBack);
    }
    PixelCanvas Canvas() {
        return PixelCanvas(pixels.data(), kWidth, kHeight, stride * std::ptrdiff_t(sizeof(Pixel)));
    }
    Pixel At(int x, int y) const { return pixels[std::size_t(y * stride + x)]; }

    int stride;
    std::vector<Pixel> pixels;
};

}  // namespace

TEST(PixelCanvas, RowsLongerThanThePictureGiveTheSamePixelsAndKeepTheirGap) {
    const std::array<Box, 3> boxes = {{{-4, -2, 20, 12}, {2, 1, 11, 8}, {4, 3, 9, 6}}};
    const std::array<Pixel, 3> colors = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000};
    struct Case {
        const char* name;
        std::function<void(const PixelCanvas&)> draw;
    };
    const Case cases[] = {
        {"FillRect",
         [](const PixelCanvas& c) {
             c.FillRect({-3, 2, 11, 20}, 0xFFABCDEF);
         }},
        {"FillEllipse",
         [](const PixelCanvas& c) {
             c.FillEllipse({-2, -1, 14, 10}, 0xFFABCDEF);
         }},
        {"FillRects", [&](const PixelCanvas& c) { c.FillRects(boxes, colors); }},
        {"FillEllipses", [&](const PixelCanvas& c) { c.FillEllipses(boxes, colors); }},
        {"Frame3D", [](const PixelCanvas& c) { c.Frame3D(0xFFFFFFFF, 0xFF808080, 3); }},
        {"DrawFocusRect",
         [](const PixelCanvas& c) {
             c.DrawFocusRect({1, 1, 12, 8});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Buffer tight(0), padded(kGap);
        c.draw(tight.Canvas());
        c.draw(padded.Canvas());
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                ASSERT_EQ(padded.At(x, y), tight.At(x, y)) << x << "," << y;
            }
            for (int x = kWidth; x < kWidth + kGap; ++x) {
                ASSERT_EQ(padded.At(x, y), kGapFill) << "gap " << x << "," << y;
            }
        }
    }
}

TEST(PixelCanvas, TakeOverKeepsTheSharedPixelsAcrossRowLengthsAndBlackensTheRest) {
    Buffer before(kGap);
    before.Canvas().FillRect({0, 0, 1, 1}, 0xFFFFFFFF);
    before.Canvas().FillRect({kWidth - 1, kHeight - 1, kWidth, kHeight}, 0xFF00FF00);
    // Two columns wider, two rows lower, rows without a gap.
    std::vector<Pixel> after(std::size_t(kWidth + 2) * (kHeight - 2), kGapFill);
    const PixelCanvas canvas(after.data(), kWidth + 2, kHeight - 2,
                             (kWidth + 2) * std::ptrdiff_t(sizeof(Pixel)));
    canvas.TakeOver(before.Canvas());
    for (int y = 0; y < kHeight - 2; ++y) {
        for (int x = 0; x < kWidth + 2; ++x) {
            const Pixel expected = x == 0 && y == 0 ? 0xFFFFFFFF : x < kWidth ? kBack : 0xFF000000;
            ASSERT_EQ(canvas.Row(y)[x], expected) << x << "," << y;
        }
    }
}

TEST(PixelCanvas, ANullBufferIsACanvasWithoutPixels) {
    const PixelCanvas canvas(nullptr, 10, 10, 40);
    EXPECT_EQ(canvas.Width(), 0);
    EXPECT_EQ(canvas.Height(), 0);
    canvas.FillRect({0, 0, 10, 10}, kBack);  // nothing to draw, nothing to break
    canvas.FillEllipse({0, 0, 10, 10}, kBack);
    canvas.Frame3D(kBack, kBack, 2);
    canvas.DrawFocusRect({0, 0, 10, 10});
}
