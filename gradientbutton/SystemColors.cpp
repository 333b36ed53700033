#include "gradientbutton/SystemColors.h"

#include <array>

namespace gradientbutton {
namespace {

// The classic ("Windows Standard") scheme, by system colour index, as 0xRRGGBB.
constexpr std::array<Pixel, 25> kClassicColors = {
    0xC0C0C0,  //  0 scroll bar
    0x008080,  //  1 desktop
    0x000080,  //  2 active caption
    0x808080,  //  3 inactive caption
    0xC0C0C0,  //  4 menu
    0xFFFFFF,  //  5 window
    0x000000,  //  6 window frame
    0x000000,  //  7 menu text
    0x000000,  //  8 window text
    0xFFFFFF,  //  9 caption text
    0xC0C0C0,  // 10 active border
    0xC0C0C0,  // 11 inactive border
    0x808080,  // 12 application workspace
    0x000080,  // 13 highlight
    0xFFFFFF,  // 14 highlight text
    0xC0C0C0,  // 15 button face
    0x808080,  // 16 button shadow
    0x808080,  // 17 grey text
    0x000000,  // 18 button text
    0xC0C0C0,  // 19 inactive caption text
    0xFFFFFF,  // 20 button highlight
    0x000000,  // 21 3-D dark shadow
    0xC0C0C0,  // 22 3-D light
    0x000000,  // 23 tooltip text
    0xFFFFE1,  // 24 tooltip background
};

}  // namespace

Pixel ResolveColor(Color color) {
    if (color & kSystemColor) {
        const Color index = color & 0xFF;
        const Pixel rgb = index < kClassicColors.size() ? kClassicColors[index] : 0x000000;
        return 0xFF000000 | rgb;
    }
    return PixelRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                    static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace gradientbutton
