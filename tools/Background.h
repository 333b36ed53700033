#pragma once

#include <QString>

#include <vector>

#include "tools/Canvas.h"
#include "tools/IndexedImage.h"

namespace artwork {

// The window's background picture: as large as the window, 8 bits, 64 colours, 96 dpi.
constexpr int kBackgroundWidth = 325;
constexpr int kBackgroundHeight = 375;
constexpr int kBackgroundColours = 64;
constexpr int kPixelsPerMetre = 3780;

// The picture in full colour before it is reduced to its palette.
struct BackgroundScene {
    Canvas canvas;
    // The sky's colour in each row; the pixels nothing was painted over show just that.
    std::vector<Colour> skyRows;
};

// Paints the sky, from deep blue at the top to a pale haze at the bottom; the title
// "FLIGHT SIMULATOR 2004" near the top in the bold face of `titleFont`; and the yoke in
// the middle. Below the yoke, where the window's buttons lie, there is nothing but sky.
BackgroundScene PaintBackground(const QString& titleFont);

// The scene in `colours` palette colours: part of the palette is a ramp along the sky, whose
// rows are dithered between neighbouring ramp steps with an ordered pattern; the rest is
// chosen by median cut among the painted pixels, which take their nearest colour, lightly
// dithered.
IndexedImage ReduceBackground(const BackgroundScene& scene, int colours);

}  // namespace artwork
