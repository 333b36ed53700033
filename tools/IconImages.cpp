#include <cstdint>

#include "tools/Icon.h"
#include "tools/MedianCut.h"

namespace artwork {

namespace {

// A pixel counts as showing when it is at least half covered; the formats with a palette
// have no partial transparency.
bool Shows(const Colour& c) {
    return c.a >= 0.5;
}

// How far (in 0..255 steps) the ordered pattern moves a pixel of a 16-colour picture before
// it takes the nearest colour, so the sky's gradient shows no bands.
constexpr double kDither16 = 18.0;

IconImage TrueColour(const Canvas& canvas) {
    const int n = canvas.Width();
    IconImage image{n, 32, {}, {}, {}};
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const Colour c = canvas.At(x, y);
            const std::uint32_t alpha = ToByte(c.a);
            const Rgb rgb = alpha ? ToRgb(c) : Rgb{};
            image.pixels.push_back((alpha << 24) | (std::uint32_t{rgb.r} << 16) |
                                   (std::uint32_t{rgb.g} << 8) | rgb.b);
            image.transparent.push_back(!Shows(c));
        }
    }
    return image;
}

// Palette index 0 is black, for the pixels the mask leaves transparent: the screen AND mask
// XOR black shows the screen unchanged.
IconImage WithPalette(const Canvas& canvas, int bits) {
    const int n = canvas.Width();
    std::vector<Rgb> shown;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (Shows(canvas.At(x, y))) {
                shown.push_back(ToRgb(canvas.At(x, y)));
            }
        }
    }
    std::vector<Rgb> palette{Rgb{}};
    for (const Rgb& c : MedianCut(shown, (1 << bits) - 1)) {
        palette.push_back(c);
    }
    // Transparent pixels must never be chosen as the nearest of a shown colour.
    const std::vector<Rgb> choices(palette.begin() + 1, palette.end());
    const double dither = bits == 4 ? kDither16 : 0.0;
    IconImage image{n, bits, palette, {}, {}};
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const Colour c = canvas.At(x, y);
            const bool shows = Shows(c);
            const double shift = (DitherThreshold(x, y) - 0.5) * dither;
            image.transparent.push_back(!shows);
            image.pixels.push_back(shows ? 1 + Nearest(choices, c.r * 255 + shift,
                                                       c.g * 255 + shift, c.b * 255 + shift)
                                         : 0);
        }
    }
    return image;
}

}  // namespace

IconImage TrueColourIcon(int size) {
    return TrueColour(PaintIcon(size));
}

std::vector<IconImage> IconImages() {
    std::vector<IconImage> images;
    for (const int size : {16, 24, 32, 48}) {
        const Canvas canvas = PaintIcon(size);
        images.push_back(WithPalette(canvas, 4));
        images.push_back(WithPalette(canvas, 8));
        images.push_back(TrueColour(canvas));
    }
    images.push_back(TrueColour(PaintIcon(128)));
    return images;
}

}  // namespace artwork
