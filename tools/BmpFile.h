#pragma once

#include <string>

#include "tools/IndexedImage.h"

namespace artwork {

// A Windows bitmap file of `image`: file header, 40-byte info header, the palette (exactly
// as many entries as the image has, up to 256), then 8 bits per pixel, uncompressed, rows
// bottom-up and padded to four bytes. Qt's writer always stores a full 256-colour palette,
// hence our own.
std::string EncodeBmp(const IndexedImage& image, int pixelsPerMetre);

}  // namespace artwork
