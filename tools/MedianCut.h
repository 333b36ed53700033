#pragma once

#include <vector>

#include "tools/Colour.h"

namespace artwork {

// Up to `count` colours that stand for `colours` (one entry per pixel) as well as that many
// can: the colour space is cut again and again where the error is largest, at the median of
// its widest axis, and each part gives its mean. Fewer come back when there are fewer distinct
// colours. The result depends only on the input, never on its order.
std::vector<Rgb> MedianCut(std::vector<Rgb> colours, int count);

// The index of the palette colour closest to `colour` (channels weighted 3:4:2 for red, green
// and blue as the eye sees them); the lowest index on a tie.
int Nearest(const std::vector<Rgb>& palette, double r, double g, double b);

// The threshold of the 8 x 8 ordered-dither matrix at pixel (x, y): 1/128 to 127/128.
double DitherThreshold(int x, int y);

}  // namespace artwork
