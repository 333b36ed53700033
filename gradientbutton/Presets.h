#pragma once

#include "gradientbutton/ButtonStyles.h"
#include "gradientbutton/Color.h"

namespace gradientbutton {

// The values one colour preset gives a button, in the order they are applied.
// Every preset also sets the font size to 8 points; Preset::None alone also sets the face name
// (kPresetNoneFontFace).
struct PresetValues {
    Color beginColor;
    Color endColor;
    Color fontColor;
    GradientStyle gradientStyle;
    TextStyle textStyle;
    ShadeStyle textShadeType;
    Color textHighlight;
    Color textShadow;
    Color highlightColor;
    Color shadowColor;
};

inline constexpr int kPresetFontPointSize = 8;
inline constexpr const char* kPresetNoneFontFace = "MS Sans Serif";

// The values of preset p, or nullptr for a value outside the enumeration.
const PresetValues* PresetOf(Preset p);

}  // namespace gradientbutton
