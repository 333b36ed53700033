#pragma once

#include <array>

#include "gradientbutton/Box.h"
#include "gradientbutton/ButtonStyles.h"
#include "gradientbutton/Gradient.h"
#include "gradientbutton/PixelCanvas.h"

namespace gradientbutton {

// The six gradient fills. Each covers the whole canvas, from the gradient's start colour
// to one step short of its end colour.
//
// Linear: 255 bands, band i from MulDiv(i, size, 256) to MulDiv(i + 1, size, 256) in step
// i of 255, the start colour at the left (top). The last band also takes the strip of up
// to a few pixels that the 256ths leave at the far end of sizes above 128.
void FillHorizontal(const PixelCanvas& canvas, const Gradient& gradient);
void FillVertical(const PixelCanvas& canvas, const Gradient& gradient);

// Shrinking ellipses (rectangles) from the edges to the centre, one per step of 255, each
// painting over the inside of the one before (see EllipseBoxes, RectangleBoxes). The first
// shape is widened to the whole canvas, so that corners and margins that it would leave
// out show the start colour too.
void FillElliptic(const PixelCanvas& canvas, const Gradient& gradient);
void FillRectangle(const PixelCanvas& canvas, const Gradient& gradient);

// Centre fills: with N half the height (width), the rows (columns) i and size - 1 - i take
// step i of N, so that the start colour lies along both edges and the step nearest the end
// colour along the middle. Nothing is filled when N is 0.
void FillVertCenter(const PixelCanvas& canvas, const Gradient& gradient);
void FillHorzCenter(const PixelCanvas& canvas, const Gradient& gradient);

// The fill of a gradient style; a value outside the enumeration fills nothing.
void FillGradient(GradientStyle style, const PixelCanvas& canvas, const Gradient& gradient);

inline constexpr int kGradientSteps = 255;

// The boxes of the ellipses of FillElliptic on a face of width x height. The starting box
// reaches a quarter of the size beyond each edge; every step moves each side inward by
// (quarter + half) / 255, accumulated in doubles, and the box is the truncated sides.
std::array<Box, kGradientSteps> EllipseBoxes(int width, int height);
// The rectangles of FillRectangle: from (0, 0, width, height) every step moves each side
// inward by half the size / 255, accumulated in doubles, truncated.
std::array<Box, kGradientSteps> RectangleBoxes(int width, int height);

}  // namespace gradientbutton
