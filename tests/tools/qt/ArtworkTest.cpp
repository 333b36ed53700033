// The committed background picture and icon: their headers are what the window and the
// platform expect, and Qt, which shows them, reads the picture they were drawn as.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "tools/qt/ArtworkFiles.h"

namespace {

constexpr int kWidth = 325;
constexpr int kHeight = 375;
constexpr std::uint32_t kColours = 64;
constexpr int kFileHeader = 14;
constexpr int kInfoHeader = 40;

// The images of an icon file as Qt decodes them, by size and original bit depth.
std::map<std::pair<int, int>, QImage> DecodeIcon(const std::string& bytes) {
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    std::map<std::pair<int, int>, QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QImage image;
        if (!reader.read(&image)) {
            ADD_FAILURE() << "Qt cannot read icon image " << i << ": "
                          << reader.errorString().toStdString();
            break;
        }
        images[{image.width(), image.text("_q_icoOrigDepth").toInt()}] =
            image.convertToFormat(QImage::Format_ARGB32);
        reader.jumpToNextImage();
    }
    return images;
}

}  // namespace

TEST(Background, HasTheHeadersOfAn8BitBitmapWith64Colours) {
    const std::string bmp = CommittedBackground();
    const std::uint32_t stride = (kWidth + 3) / 4 * 4;
    const std::uint32_t offset = kFileHeader + kInfoHeader + 4 * kColours;

    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(U32(bmp, 2), bmp.size()) << "bfSize";
    EXPECT_EQ(U32(bmp, 6), 0u) << "bfReserved";
    EXPECT_EQ(U32(bmp, 10), offset) << "bfOffBits: the pixels right after 64 palette entries";
    EXPECT_EQ(U32(bmp, 14), 40u) << "biSize: BITMAPINFOHEADER";
    EXPECT_EQ(S32(bmp, 18), kWidth);
    EXPECT_EQ(S32(bmp, 22), kHeight) << "positive: rows bottom-up";
    EXPECT_EQ(U16(bmp, 26), 1u) << "biPlanes";
    EXPECT_EQ(U16(bmp, 28), 8u) << "biBitCount";
    EXPECT_EQ(U32(bmp, 30), 0u) << "biCompression: BI_RGB";
    EXPECT_EQ(U32(bmp, 34), stride * kHeight) << "biSizeImage";
    EXPECT_EQ(S32(bmp, 38), 3780) << "biXPelsPerMeter: 96 dpi";
    EXPECT_EQ(S32(bmp, 42), 3780) << "biYPelsPerMeter: 96 dpi";
    EXPECT_EQ(U32(bmp, 46), kColours) << "biClrUsed";
    EXPECT_EQ(bmp.size(), offset + stride * kHeight);
    for (std::uint32_t i = 0; i < kColours; ++i) {
        EXPECT_EQ(U8(bmp, kFileHeader + kInfoHeader + 4 * i + 3), 0u) << "rgbReserved " << i;
    }
    // Every pixel names one of the 64 colours, and the row padding is zero.
    int outside = 0;
    int padding = 0;
    for (int row = 0; row < kHeight && offset + stride * kHeight <= bmp.size(); ++row) {
        for (std::uint32_t x = 0; x < stride; ++x) {
            const std::uint32_t value = U8(bmp, offset + row * stride + x);
            outside += x < kWidth && value >= kColours;
            padding += x >= kWidth && value != 0;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(padding, 0);
}

TEST(Background, IsASkyThatLeavesTheButtonRowsQuiet) {
    const std::string bmp = CommittedBackground();
    const QImage picture =
        QImage::fromData(QByteArray(bmp.data(), static_cast<qsizetype>(bmp.size())), "BMP");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
    EXPECT_EQ(picture.colorCount(), static_cast<int>(kColours));

    // Mean brightness of rows y to y + 7: one period of the dither pattern.
    auto bandBrightness = [&](int y) {
        double sum = 0;
        for (int row = y; row < y + 8; ++row) {
            for (int x = 0; x < kWidth; ++x) {
                const QRgb c = picture.pixel(x, row);
                sum += qRed(c) + qGreen(c) + qBlue(c);
            }
        }
        return sum / (8 * kWidth);
    };
    // The buttons lie on rows 218 to 362, columns 12 to 311: from row 210 down each row is
    // sky alone, at most two neighbouring shades dithered, and the sky lightens downwards.
    for (int y = 210; y < kHeight; ++y) {
        std::set<QRgb> shades;
        for (int x = 0; x < kWidth; ++x) {
            shades.insert(picture.pixel(x, y));
        }
        ASSERT_LE(shades.size(), 2u) << "row " << y;
        const QRgb a = *shades.begin();
        const QRgb b = *shades.rbegin();
        EXPECT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                      std::abs(qBlue(a) - qBlue(b)),
                  30)
            << "row " << y;
    }
    for (int y = 210; y + 16 <= kHeight; y += 8) {
        EXPECT_LT(bandBrightness(y), bandBrightness(y + 8)) << "rows " << y << " and on";
    }
    EXPECT_LT(bandBrightness(0) + 300, bandBrightness(kHeight - 8))
        << "deep blue at the top, a pale haze at the bottom";
}

TEST(Icon, HoldsThirteenImagesWhoseHeadersMatchTheirEntries) {
    const std::string ico = CommittedIcon();
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(U16(ico, 0), 0u) << "idReserved";
    EXPECT_EQ(U16(ico, 2), 1u) << "idType: icon";
    ASSERT_EQ(U16(ico, 4), 13u) << "idCount";

    std::multiset<std::pair<int, int>> expected{{128, 32}};
    for (const int size : {16, 24, 32, 48}) {
        for (const int bits : {4, 8, 32}) {
            expected.insert({size, bits});
        }
    }
    std::multiset<std::pair<int, int>> found;
    std::uint32_t next = 6 + 16 * 13;  // the images follow the directory, one after another
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const std::size_t entry = 6 + 16 * i;
        const int size = static_cast<int>(U8(ico, entry));
        const int bits = static_cast<int>(U16(ico, entry + 6));
        const std::uint32_t bytes = U32(ico, entry + 8);
        const std::uint32_t at = U32(ico, entry + 12);
        found.insert({size, bits});
        EXPECT_EQ(U8(ico, entry + 1), static_cast<std::uint32_t>(size)) << "square";
        EXPECT_EQ(U8(ico, entry + 2), bits == 4 ? 16u : 0u) << "bColorCount";
        EXPECT_EQ(U8(ico, entry + 3), 0u) << "bReserved";
        EXPECT_EQ(U16(ico, entry + 4), 1u) << "wPlanes";
        EXPECT_EQ(at, next) << "dwImageOffset";
        next = at + bytes;

        // The DIB: BITMAPINFOHEADER with the colour bitmap and the mask stacked.
        const std::uint32_t paletteEntries = bits <= 8 ? 1u << bits : 0u;
        const std::uint32_t colourStride = (size * bits + 31) / 32 * 4;
        const std::uint32_t maskStride = (size + 31) / 32 * 4;
        EXPECT_EQ(U32(ico, at), 40u) << "biSize";
        EXPECT_EQ(S32(ico, at + 4), size) << "biWidth";
        EXPECT_EQ(S32(ico, at + 8), 2 * size) << "biHeight: bitmap and mask";
        EXPECT_EQ(U16(ico, at + 12), 1u) << "biPlanes";
        EXPECT_EQ(U16(ico, at + 14), static_cast<std::uint32_t>(bits)) << "biBitCount";
        EXPECT_EQ(U32(ico, at + 16), 0u) << "biCompression: BI_RGB";
        const std::uint32_t used = U32(ico, at + 32);
        EXPECT_TRUE(used == 0 || used == paletteEntries) << "biClrUsed " << used;
        EXPECT_EQ(bytes, 40 + 4 * paletteEntries + (colourStride + maskStride) * size)
            << "dwBytesInRes";
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(next, ico.size()) << "the last image ends the file";
}

TEST(Icon, ShowsTheSamePictureInEveryColourDepth) {
    const std::map<std::pair<int, int>, QImage> images = DecodeIcon(CommittedIcon());
    ASSERT_EQ(images.size(), 13u) << "Qt reads thirteen distinct images";
    for (const int size : {16, 24, 32, 48, 128}) {
        SCOPED_TRACE("size " + std::to_string(size));
        ASSERT_TRUE(images.count({size, 32}));
        const QImage& full = images.at({size, 32});
        // A rounded square: the corners show what lies behind, the middle is covered.
        EXPECT_EQ(qAlpha(full.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(full.pixel(size - 1, size - 1)), 0);
        EXPECT_EQ(qAlpha(full.pixel(size / 2, size / 4)), 255);
        for (const int bits : {4, 8}) {
            if (size == 128) {
                continue;
            }
            SCOPED_TRACE("bits " + std::to_string(bits));
            ASSERT_TRUE(images.count({size, bits}));
            const QImage& reduced = images.at({size, bits});
            // Same mask as the alpha of the full-colour image, and colours close to its own
            // (16 colours are dithered, so each pixel is allowed a wider step).
            const int tolerance = bits == 4 ? 90 : 30;
            int maskDiffers = 0;
            int colourDiffers = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const QRgb a = full.pixel(x, y);
                    const QRgb b = reduced.pixel(x, y);
                    const bool shown = qAlpha(a) >= 128;
                    maskDiffers += shown != (qAlpha(b) == 255) || (!shown && qAlpha(b) != 0);
                    colourDiffers += shown && std::abs(qRed(a) - qRed(b)) +
                                                      std::abs(qGreen(a) - qGreen(b)) +
                                                      std::abs(qBlue(a) - qBlue(b)) >
                                                  tolerance;
                }
            }
            EXPECT_EQ(maskDiffers, 0);
            EXPECT_EQ(colourDiffers, 0);
        }
    }
}

// The PNG icons for the desktop's icon theme show the icon file's full-colour pictures pixel
// for pixel, and at the sizes the icon file lacks, the same drawing.
TEST(PngIcons, ShowTheSameDrawingAsTheIconFile) {
    const std::map<std::pair<int, int>, QImage> ico = DecodeIcon(CommittedIcon());
    std::map<int, QImage> png;
    for (const int size : kPngIconSizes) {
        SCOPED_TRACE(PngIconName(size));
        const QImage file(QString::fromStdString(CommittedPngIconPath(size)), "PNG");
        ASSERT_FALSE(file.isNull());
        EXPECT_EQ(file.size(), QSize(size, size));
        EXPECT_TRUE(file.hasAlphaChannel());
        const QImage image = file.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size - 1, size - 1)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 4)), 255);
        if (ico.count({size, 32})) {
            // Compared premultiplied, as Qt holds the icon file's pictures: back to straight
            // alpha, its half-transparent pixels would round differently.
            EXPECT_TRUE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                        ico.at({size, 32}).convertToFormat(QImage::Format_ARGB32_Premultiplied))
                << "differs from the icon file's picture";
        }
        png[size] = image;
    }
    // Made half as large, the pictures without a twin in the icon file come close to the
    // next smaller one: mean difference per channel, colour weighted by coverage.
    auto meanDifference = [](const QImage& a, const QImage& b) {
        const QImage p = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage q = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        double sum = 0;
        for (int y = 0; y < p.height(); ++y) {
            for (int x = 0; x < p.width(); ++x) {
                const QRgb c = p.pixel(x, y);
                const QRgb d = q.pixel(x, y);
                sum += std::abs(qRed(c) - qRed(d)) + std::abs(qGreen(c) - qGreen(d)) +
                       std::abs(qBlue(c) - qBlue(d)) + std::abs(qAlpha(c) - qAlpha(d));
            }
        }
        return sum / (4.0 * p.width() * p.height());
    };
    for (const auto& [large, small] : {std::pair{64, 32}, std::pair{256, 128}}) {
        SCOPED_TRACE(PngIconName(large));
        ASSERT_TRUE(png.count(large) && png.count(small));
        const QImage halved =
            png[large].scaled(small, small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(meanDifference(halved, png[small]), 6.0);
        EXPECT_GT(meanDifference(halved.mirrored(false, true), png[small]), 20.0)
            << "the yardstick tells an upside-down picture apart";
    }
}
