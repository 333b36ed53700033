#pragma once

#include <vector>

#include "tools/Canvas.h"
#include "tools/IcoFile.h"

namespace artwork {

// The program's icon drawn at `size` pixels square in full colour with alpha: a white flight
// yoke on a rounded square of sky blue. It is laid out on a grid of sixteen steps, every edge
// on a whole pixel at 16, 32, 48 and 128 and rounded to one at 24, so the small sizes stay
// sharp; the larger ones get grips, a badge and a soft shadow.
Canvas PaintIcon(int size);

// The icon drawn at `size` pixels as a 32-bit picture with straight alpha; a pixel less than
// half covered counts as transparent in its mask.
IconImage TrueColourIcon(int size);

// The thirteen pictures of the icon file: 16, 24, 32 and 48 pixels in 16 colours, 256 colours
// and 32-bit colour with alpha, and 128 pixels in 32-bit colour with alpha.
std::vector<IconImage> IconImages();

}  // namespace artwork
