/*
 * Reads the finished BMP and ICO back through Qt's image readers and writes PNG pictures from
 * them. ReadAll decodes every picture in a file, Find picks an icon picture by width and recorded
 * original depth, and Save writes one PNG or throws. WritePreviews uses them in turn and lays the
 * icon pictures out on one enlarged sheet.
 */
#include "tools/Preview.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <stdexcept>
#include <vector>

namespace artwork {

namespace {

void Save(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

// Reads until a read fails or there is no next picture, converting each to ARGB32 so all share one
// format, and throws when not a single picture could be read.
std::vector<QImage> ReadAll(const std::string& bytes, const char* format) {
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    std::vector<QImage> images;
    QImage image;
    while (reader.read(&image)) {
        images.push_back(image.convertToFormat(QImage::Format_ARGB32));
        if (!reader.jumpToNextImage()) {
            break;
        }
    }
    if (images.empty()) {
        throw std::runtime_error(std::string("Qt cannot read the ") + format +
                                 " file back: " + reader.errorString().toStdString());
    }
    return images;
}

QImage Find(const std::vector<QImage>& images, int size, int bits) {
    for (const QImage& image : images) {
        // The first picture whose width and recorded original depth both match wins.
        if (image.width() == size && image.text("_q_icoOrigDepth").toInt() == bits) {
            return image;
        }
    }
    throw std::runtime_error("the icon has no " + std::to_string(size) + " pixel picture in " +
                             std::to_string(bits) + " bits");
}

}  // namespace

void WritePreviews(const std::string& bmp, const std::string& ico, const QString& folder) {
    if (!QDir().mkpath(folder)) {
        throw std::runtime_error("cannot make the folder " + folder.toStdString());
    }
    const QDir dir(folder);
    // Only the first picture of the BMP is used.
    Save(ReadAll(bmp, "bmp").front(), dir.filePath("background.png"));

    const std::vector<QImage> icons = ReadAll(ico, "ico");
    Save(Find(icons, 16, 32), dir.filePath("icon-16.png"));
    Save(Find(icons, 48, 32), dir.filePath("icon-48.png"));

    constexpr int kZoom = 4;
    constexpr int kGap = 16;
    const int sizes[] = {16, 24, 32, 48, 128};
    const int depths[] = {4, 8, 32};
    int width = kGap;
    for (const int size : sizes) {
        width += size * kZoom + kGap;
    }
    // Three rows of 48-pixel pictures enlarged to 192, with gaps, plus the extra 320 the 128-pixel
    // picture of the last row needs: 16 + 3 * 208 + 512 - 192 = 960.
    const int height = kGap + 3 * (48 * kZoom + kGap) + 128 * kZoom - 48 * kZoom;
    QImage sheet(width, height, QImage::Format_ARGB32);
    {
        // The painter lives in this block, so it has finished drawing before the sheet is saved.
        QPainter painter(&sheet);
        // Squares of 8 pixels alternate by the parity of x / 8 + y / 8; those at the right and
        // bottom edges are clipped.
        for (int y = 0; y < height; y += 8) {
            for (int x = 0; x < width; x += 8) {
                painter.fillRect(x, y, 8, 8,
                                 ((x + y) / 8) % 2 ? QColor(0xCCCCCC) : QColor(0xFFFFFF));
            }
        }
        for (int row = 0; row < 3; ++row) {
            int x = kGap;
            for (const int size : sizes) {
                // The 128-pixel picture is drawn only in the 32-bit row, but x still advances past
                // its slot so the columns line up: 5 + 4 + 4 = 13 pictures.
                if (size != 128 || depths[row] == 32) {
                    const QImage image = Find(icons, size, depths[row]);
                    painter.drawImage(x, kGap + row * (48 * kZoom + kGap),
                                      image.scaled(size * kZoom, size * kZoom));
                }
                x += size * kZoom + kGap;
            }
        }
    }
    Save(sheet, dir.filePath("icons.png"));
}

}  // namespace artwork
