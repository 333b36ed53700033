#include "gradientbutton/Gradient.h"

#include "gradientbutton/MulDiv.h"

namespace gradientbutton {

Gradient Gradient::Between(TColor begin, TColor end) {
    Gradient g;
    g.R0 = static_cast<int>(begin & 0xFF);
    g.G0 = static_cast<int>((begin >> 8) & 0xFF);
    g.B0 = static_cast<int>((begin >> 16) & 0xFF);
    g.dR = static_cast<int>(end & 0xFF) - g.R0;
    g.dG = static_cast<int>((end >> 8) & 0xFF) - g.G0;
    g.dB = static_cast<int>((end >> 16) & 0xFF) - g.B0;
    return g;
}

Pixel Gradient::Step(int i, int d) const {
    return PixelRgb(R0 + MulDiv(i, dR, d), G0 + MulDiv(i, dG, d), B0 + MulDiv(i, dB, d));
}

}  // namespace gradientbutton
