/*
 * Writes an 8-bit indexed image as bitmap file bytes: the headers, then one palette entry per
 * image colour, then the indices row by row. Every size and offset is derived from the palette
 * size and a row stride padded to four bytes.
 */
#include "tools/BmpFile.h"

#include <stdexcept>

#include "tools/ByteWriter.h"

namespace artwork {

std::string EncodeBmp(const IndexedImage& image, int pixelsPerMetre) {
    const std::size_t colours = image.palette.size();
    if (colours == 0 || colours > 256) {
        throw std::invalid_argument("a bitmap palette holds 1 to 256 colours");
    }
    // Rounds the width up to a multiple of four bytes; for example, width 325 gives a stride of
    // 328, so each row ends with 3 zero bytes.
    const std::uint32_t stride = (static_cast<std::uint32_t>(image.width) + 3) & ~3u;
    const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(image.height);
    // 14-byte file header, 40-byte info header and 4 bytes per palette entry; 64 colours put the
    // pixels at byte 310.
    const std::uint32_t pixelOffset = 14 + 40 + 4 * static_cast<std::uint32_t>(colours);

    ByteWriter out;
    // BITMAPFILEHEADER
    out.U8('B');
    out.U8('M');
    out.U32(pixelOffset + pixelBytes);  // bfSize
    out.U16(0);                         // bfReserved1
    out.U16(0);                         // bfReserved2
    out.U32(pixelOffset);               // bfOffBits
    // BITMAPINFOHEADER
    out.U32(40);
    out.S32(image.width);
    out.S32(image.height);  // positive: bottom-up
    out.U16(1);             // biPlanes
    out.U16(8);             // biBitCount
    out.U32(0);             // biCompression: BI_RGB
    out.U32(pixelBytes);    // biSizeImage
    out.S32(pixelsPerMetre);
    out.S32(pixelsPerMetre);
    out.U32(static_cast<std::uint32_t>(colours));  // biClrUsed
    out.U32(0);                                    // biClrImportant: all
    // Each entry is stored as blue, green, red and then a zero byte.
    for (const Rgb& c : image.palette) {           // RGBQUAD
        out.U8(c.b);
        out.U8(c.g);
        out.U8(c.r);
        out.U8(0);
    }
    // Writes the bottom row first, as the positive height requires.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            out.U8(image.At(x, y));
        }
        out.Zeros(stride - static_cast<std::uint32_t>(image.width));
    }
    return out.Bytes();
}

}  // namespace artwork
