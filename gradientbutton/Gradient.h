#pragma once

#include "gradientbutton/Pixel.h"
#include "gradientbutton/TColor.h"

namespace gradientbutton {

// The two ends of a gradient, split into channels: the start colour (R0, G0, B0) and the
// signed distance to the end colour (dR, dG, dB), each from -255 to 255. The colours are
// split byte by byte as they stand: a system colour is not looked up, and the top byte
// is ignored.
struct Gradient {
    int R0 = 0;
    int G0 = 0;
    int B0 = 0;
    int dR = 0;
    int dG = 0;
    int dB = 0;

    static Gradient Between(TColor begin, TColor end);

    // The colour of step i of d: each channel start + MulDiv(i, distance, d). Step 0 is the
    // start colour, step d the end colour.
    Pixel Step(int i, int d) const;
};

}  // namespace gradientbutton
