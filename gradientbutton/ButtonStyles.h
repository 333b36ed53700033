#pragma once

#include <cstdint>

namespace gradientbutton {

// Shape of the colour gradient on the button's face.
enum class GradientStyle : std::uint8_t {
    Horizontal,  // left to right
    Vertical,    // top to bottom
    Elliptic,    // from the corners to the centre, in shrinking ellipses
    Rectangle,   // from the edges to the centre, in shrinking rectangles
    VertCenter,  // from the top and bottom edges to the middle row
    HorzCenter,  // from the left and right edges to the middle column
};

// How the button text is drawn.
enum class TextStyle : std::uint8_t {
    Normal,   // one plain copy
    Raised,   // a light copy up and left under the face copy
    Lowered,  // a light copy down and right under the face copy
};

// Whether raised and lowered text also get the dark extra copy: ShadeStyle::Heavy only.
enum class ShadeStyle : std::uint8_t {
    Light,
    Heavy,
    None,
};

// The colour presets (see Presets.h).
enum class Preset : std::uint8_t {
    None,
    Gold,
    Green,
    Silver,
    Sunrise,
    Brass,
};

}  // namespace gradientbutton
