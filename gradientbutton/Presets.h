#pragma once

#include "gradientbutton/ButtonStyles.h"
#include "gradientbutton/TColor.h"

namespace gradientbutton {

// The values one colour preset gives a button, in the order they are applied.
// Every preset also sets the font size to 8 points; psNone alone also sets the face name
// (kPresetNoneFontFace).
struct Preset {
    TColor BeginColor;
    TColor EndColor;
    TColor FontColor;
    TGradientStyle GradientStyle;
    TTextStyle TextStyle;
    TShadeStyle TextShadeType;
    TColor TextHighlight;
    TColor TextShadow;
    TColor HighlightColor;
    TColor ShadowColor;
};

inline constexpr int kPresetFontPointSize = 8;
inline constexpr const char* kPresetNoneFontFace = "MS Sans Serif";

// The values of preset p, or nullptr for a value outside the enumeration.
const Preset* PresetOf(TPreSet p);

}  // namespace gradientbutton
