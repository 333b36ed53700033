#include "gradientbutton/Gradient.h"

#include "gradientbutton/MulDiv.h"

namespace gradientbutton {

Gradient Gradient::Between(Color begin, Color end) {
    Gradient g;
    g.r0 = static_cast<int>(begin & 0xFF);
    g.g0 = static_cast<int>((begin >> 8) & 0xFF);
    g.b0 = static_cast<int>((begin >> 16) & 0xFF);
    g.dr = static_cast<int>(end & 0xFF) - g.r0;
    g.dg = static_cast<int>((end >> 8) & 0xFF) - g.g0;
    g.db = static_cast<int>((end >> 16) & 0xFF) - g.b0;
    return g;
}

Pixel Gradient::Step(int i, int d) const {
    return PixelRgb(r0 + MulDiv(i, dr, d), g0 + MulDiv(i, dg, d), b0 + MulDiv(i, db, d));
}

}  // namespace gradientbutton
