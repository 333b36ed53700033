#include "gradientbutton/qt/FaceBitmap.h"

#include <gtest/gtest.h>

#include <climits>

#include "gradientbutton/qt/ButtonTestSupport.h"

using namespace gradientbutton;

namespace {

constexpr QRgb kBack = 0xFF102030;
constexpr QRgb kInk = 0xFFF0E0D0;

FaceBitmap Blank(int width, int height, QRgb color = kBack) {
    FaceBitmap bitmap;
    bitmap.SetWidth(width);
    bitmap.SetHeight(height);
    bitmap.Canvas().FillRect({0, 0, width, height}, color);
    return bitmap;
}

}  // namespace

TEST(FaceBitmap, ResizeKeepsTheSharedPixelsAndSameSizeKeepsAll) {
    FaceBitmap bitmap = Blank(6, 4);
    bitmap.Canvas().FillRect({0, 0, 1, 1}, kInk);
    const QImage before = bitmap.Image();
    bitmap.SetWidth(6);
    bitmap.SetHeight(4);
    EXPECT_EQ(bitmap.Image(), before);
    bitmap.SetWidth(3);
    bitmap.SetHeight(9);
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.Height(), 9);
    EXPECT_EQ(bitmap.Image().pixel(0, 0), kInk);
    EXPECT_EQ(bitmap.Image().pixel(2, 3), kBack);
    bitmap.SetWidth(0);
    EXPECT_EQ(bitmap.Width(), 0);
    bitmap.Canvas().FillRect({0, 0, 5, 5}, kInk);  // nothing to fill, nothing to break
    bitmap.Canvas().FillEllipse({0, 0, 5, 5}, kInk);
    bitmap.Canvas().Frame3D(kInk, kInk, 3);
    bitmap.Canvas().DrawFocusRect({0, 0, 5, 5});
    bitmap.PaintText(0, 0, "x", kInk);
}

TEST(FaceBitmap, TextIsDrawnInWholePixelsFromTheTopLeftOfItsCell) {
    QFont font("DejaVu Sans", 12);
    font.setStyleStrategy(QFont::NoAntialias);
    FaceBitmap first = Blank(80, 40);
    first.SetFont(font);
    first.PaintText(5, 3, QString::fromUtf8("Жук"), kInk);
    FaceBitmap second = Blank(80, 40);
    second.SetFont(font);
    second.PaintText(8, 5, QString::fromUtf8("Жук"), kInk);

    const Pixels ink = Ink(first.Image(), kBack);
    ASSERT_FALSE(ink.empty());
    for (auto [x, y] : ink) {
        EXPECT_EQ(first.Image().pixel(x, y), kInk) << "a pixel of a blended colour";
    }
    EXPECT_EQ(Ink(second.Image(), kBack), Shifted(ink, 3, 2));

    // The ink lies inside the cell that the extent gives.
    const QSize extent = first.TextExtent(QString::fromUtf8("Жук"));
    EXPECT_GT(extent.width(), 0);
    EXPECT_GT(extent.height(), 0);
    for (auto [x, y] : ink) {
        EXPECT_GE(y, 3);
        EXPECT_LT(y, 3 + extent.height());
        EXPECT_LT(x, 5 + extent.width() + 1);
    }
}
