/*
 * Names and encodes the PNG icons: the icon drawn at the given size is copied row by row into a Qt
 * image, saved as PNG into a memory buffer and returned as raw bytes.
 */
#include "tools/PngIcons.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <stdexcept>

#include "tools/Icon.h"

namespace artwork {

std::string PngIconName(int size) {
    return "redazo-" + std::to_string(size) + ".png";
}

std::string EncodePngIcon(int size) {
    const IconImage icon = TrueColourIcon(size);
    // Format_ARGB32 holds each pixel as 0xAARRGGBB with straight alpha, as IconImage does.
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            // The icon's pixels are row-major, size per row.
            row[x] = icon.pixels[static_cast<std::size_t>(y) * size + x];
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        throw std::runtime_error("Qt cannot encode the " + std::to_string(size) +
                                 " pixel icon as PNG");
    }
    // The length is passed explicitly because PNG data holds zero bytes.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace artwork
