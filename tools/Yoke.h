#pragma once

#include "tools/Canvas.h"

namespace artwork {

// A flight yoke seen from the pilot's seat, centred on `centreX`: two rubber grips standing
// up at the ends of a curved arm, a hub with a badge in the middle, and the column going down
// into its collar. Dark metal lit from the upper left, with a soft shadow on what lies
// behind. It spans about 210 x 145 pixels from `top` down.
void PaintYoke(Canvas& canvas, double centreX, double top);

}  // namespace artwork
