#pragma once

#include "gradientbutton/Color.h"
#include "gradientbutton/Pixel.h"

namespace gradientbutton {

// The two ends of a gradient, split into channels: the start colour (r0, g0, b0) and the
// signed distance to the end colour (dr, dg, db), each from -255 to 255. The colours are
// split byte by byte as they stand: a system colour is not looked up, and the top byte
// is ignored.
struct Gradient {
    int r0 = 0;
    int g0 = 0;
    int b0 = 0;
    int dr = 0;
    int dg = 0;
    int db = 0;

    static Gradient Between(Color begin, Color end);

    // The colour of step i of d: each channel start + MulDiv(i, distance, d). Step 0 is the
    // start colour, step d the end colour.
    Pixel Step(int i, int d) const;
};

}  // namespace gradientbutton
