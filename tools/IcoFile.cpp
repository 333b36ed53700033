/*
 * Writes icon file bytes. EncodeIco checks each image's size and encodes it to a DIB first,
 * because the directory needs each DIB's byte length and offset before any image data is written.
 * EncodeDib validates the depth and data lengths, writes an info header with doubled height, and
 * writes a palette padded to the full size for its depth. It then writes the colour rows and the
 * 1-bit mask rows, both bottom-up and padded to four bytes. The directory follows, with offsets
 * that accumulate in image order, and then the DIBs in that same order.
 */
#include "tools/IcoFile.h"

#include <stdexcept>

#include "tools/ByteWriter.h"

namespace artwork {

namespace {

std::uint32_t Stride(int width, int bits) {
    // Rounds a row's bits up to whole 32-bit words. For example, 24 pixels at 4 bits take 96 bits,
    // or 12 bytes; the 1-bit mask of 24 pixels takes one word, or 4 bytes.
    return ((static_cast<std::uint32_t>(width) * bits + 31) / 32) * 4;
}

std::string EncodeDib(const IconImage& image) {
    const int n = image.size;
    const int bits = image.bitsPerPixel;
    if (bits != 4 && bits != 8 && bits != 32) {
        throw std::invalid_argument("icon images have 4, 8 or 32 bits per pixel");
    }
    const std::size_t pixelCount = static_cast<std::size_t>(n) * n;
    if (image.pixels.size() != pixelCount || image.transparent.size() != pixelCount) {
        throw std::invalid_argument("icon image data does not match its size");
    }
    // 4 bits gives 16 entries, 8 bits gives 256, and 32 bits gives none.
    const std::size_t paletteSize = bits == 32 ? 0 : (std::size_t{1} << bits);
    if (image.palette.size() > paletteSize) {
        throw std::invalid_argument("icon palette too large for its bit depth");
    }
    const std::uint32_t colourStride = Stride(n, bits);
    const std::uint32_t maskStride = Stride(n, 1);

    ByteWriter out;
    out.U32(40);
    out.S32(n);
    out.S32(2 * n);  // colour bitmap and mask, one above the other
    out.U16(1);
    out.U16(static_cast<std::uint32_t>(bits));
    out.U32(0);  // BI_RGB
    // Counts only the colour and mask rows, without the header or palette.
    out.U32((colourStride + maskStride) * static_cast<std::uint32_t>(n));
    out.S32(0);
    out.S32(0);
    out.U32(0);  // biClrUsed: the full palette of the bit depth
    out.U32(0);
    for (std::size_t i = 0; i < paletteSize; ++i) {
        // Entries past the image's own palette are written as zero bytes, so indices into the
        // padding read as black.
        const Rgb c = i < image.palette.size() ? image.palette[i] : Rgb{};
        out.U8(c.b);
        out.U8(c.g);
        out.U8(c.r);
        out.U8(0);
    }
    for (int y = n - 1; y >= 0; --y) {
        const std::uint32_t* row = &image.pixels[static_cast<std::size_t>(y) * n];
        std::size_t written = 0;
        if (bits == 32) {
            for (int x = 0; x < n; ++x) {
                // U32 writes little-endian, so 0xAARRGGBB comes out as the bytes B, G, R, A.
                out.U32(row[x]);  // B, G, R, A in the file
            }
            written = 4 * static_cast<std::size_t>(n);
        } else if (bits == 8) {
            for (int x = 0; x < n; ++x) {
                out.U8(row[x]);
            }
            written = static_cast<std::size_t>(n);
        } else {
            // Packs two pixels per byte with the left pixel in the high nibble. An odd width
            // leaves the last byte's low nibble zero, so `written` rounds up.
            for (int x = 0; x < n; x += 2) {
                const std::uint32_t low = x + 1 < n ? row[x + 1] & 0xF : 0;
                out.U8(((row[x] & 0xF) << 4) | low);
            }
            written = (static_cast<std::size_t>(n) + 1) / 2;
        }
        out.Zeros(colourStride - written);
    }
    for (int y = n - 1; y >= 0; --y) {
        std::uint32_t byte = 0;
        for (int x = 0; x < n; ++x) {
            if (image.transparent[static_cast<std::size_t>(y) * n + x]) {
                // Bit 7 is the leftmost pixel of each group of eight; for example, x = 9 sets 0x40
                // in the row's second byte.
                byte |= 0x80u >> (x % 8);
            }
            // A byte is written after every eighth pixel and at the end of the row, so a partly
            // filled final byte is still written.
            if (x % 8 == 7 || x == n - 1) {
                out.U8(byte);
                byte = 0;
            }
        }
        // At 16 pixels, for example, 2 mask bytes are written and 2 zero bytes bring the row up to
        // its 4-byte stride.
        out.Zeros(maskStride - (static_cast<std::uint32_t>(n) + 7) / 8);
    }
    return out.Bytes();
}

}  // namespace

std::string EncodeIco(const std::vector<IconImage>& images) {
    std::vector<std::string> dibs;
    for (const IconImage& image : images) {
        if (image.size < 1 || image.size > 256) {
            throw std::invalid_argument("icon images are 1 to 256 pixels square");
        }
        dibs.push_back(EncodeDib(image));
    }
    ByteWriter out;
    out.U16(0);  // reserved
    out.U16(1);  // type: icon
    out.U16(static_cast<std::uint32_t>(images.size()));
    // The directory is a 6-byte header plus 16 bytes per image; thirteen images put the first DIB
    // at byte 214.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage& image = images[i];
        // These fields are single bytes, so a size of 256 is written as 0.
        out.U8(image.size == 256 ? 0 : image.size);  // width; 0 stands for 256
        out.U8(image.size == 256 ? 0 : image.size);  // height
        out.U8(image.bitsPerPixel == 4 ? 16 : 0);    // colour count; 0 for 256 and more
        out.U8(0);                                   // reserved
        out.U16(1);                                  // planes
        out.U16(static_cast<std::uint32_t>(image.bitsPerPixel));
        out.U32(static_cast<std::uint32_t>(dibs[i].size()));
        out.U32(offset);
        offset += static_cast<std::uint32_t>(dibs[i].size());
    }
    for (const std::string& dib : dibs) {
        out.Append(dib);
    }
    return out.Bytes();
}

}  // namespace artwork
