#pragma once

#include <cstdint>

namespace gradientbutton {

// Shape of the colour gradient on the button's face.
enum TGradientStyle : std::uint8_t {
    gs_Horizontal,  // left to right
    gs_Vertical,    // top to bottom
    gs_Elliptic,    // from the corners to the centre, in shrinking ellipses
    gs_Rectangle,   // from the edges to the centre, in shrinking rectangles
    gs_VertCenter,  // from the top and bottom edges to the middle row
    gs_HorzCenter,  // from the left and right edges to the middle column
};

// How the button text is drawn.
enum TTextStyle : std::uint8_t {
    ts_Normal,   // one plain copy
    ts_Raised,   // a light copy up and left under the face copy
    ts_Lowered,  // a light copy down and right under the face copy
};

// Whether raised and lowered text also get the dark extra copy: ss_Heavy only.
enum TShadeStyle : std::uint8_t {
    ss_Light,
    ss_Heavy,
    ss_None,
};

// The colour presets (see Presets.h).
enum TPreSet : std::uint8_t {
    psNone,
    psGold,
    psGreen,
    psSilver,
    psSunrise,
    psBrass,
};

}  // namespace gradientbutton
