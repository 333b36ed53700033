#pragma once

#include <gtest/gtest.h>

#include "gradientbutton/ButtonStyles.h"
#include "gradientbutton/Color.h"
#include "gradientbutton/GradientButton.h"

// The values each colour preset gives a button, and the checks of them, for the button on
// both systems and in the Qt widget.

namespace gradientbutton {

struct PresetCase {
    Preset preset;
    Color begin, end, font;
    GradientStyle gradient;
    TextStyle text;
    ShadeStyle shade;
    Color textHighlight, textShadow, highlight, shadow;
};

inline const PresetCase kPresetCases[] = {
    {Preset::None, 0xC0C0C0, 0x000000, 0x000000, GradientStyle::VertCenter, TextStyle::Lowered,
     ShadeStyle::Light, kSystemButtonHighlight, kSystemButtonShadow, kSystemButtonHighlight,
     kSystemButtonShadow},
    {Preset::Gold, 0x00FFFF, 0x008080, 0x00BBBB, GradientStyle::Vertical, TextStyle::Raised,
     ShadeStyle::Heavy, 0xBFFFFF, 0x007171, 0xB3FFFF, 0x616161},
    {Preset::Green, 0x171717, 0x00FF00, 0x008000, GradientStyle::Rectangle, TextStyle::Raised,
     ShadeStyle::Light, 0xACFFAC, 0x004000, kSystemButtonHighlight, kSystemButtonShadow},
    {Preset::Silver, 0xCECECE, 0x5F5F5F, 0x000000, GradientStyle::Vertical, TextStyle::Lowered,
     ShadeStyle::Heavy, kSystemButtonHighlight, kSystemButtonShadow, 0xFFFFFF, 0x000000},
    {Preset::Sunrise, 0x00FFFF, 0x0000FF, 0x000040, GradientStyle::Horizontal, TextStyle::Raised,
     ShadeStyle::Heavy, 0xCFE7E6, 0x0058B0, kSystemButtonHighlight, kSystemButtonShadow},
    {Preset::Brass, 0xCEFFFF, 0x92C2C2, 0x000000, GradientStyle::Elliptic, TextStyle::Normal,
     ShadeStyle::Light, 0xEFFFFF, 0x92C2C2, 0xEFFFFF, 0x92C2C2},
};

// The colours and styles of preset case c on button b.
inline void ExpectPresetColorsAndStyles(const GradientButton& b, const PresetCase& c) {
    EXPECT_EQ(b.BeginColor(), c.begin);
    EXPECT_EQ(b.EndColor(), c.end);
    EXPECT_EQ(b.FontColor(), c.font);
    EXPECT_EQ(b.GradientStyle(), c.gradient);
    EXPECT_EQ(b.TextStyle(), c.text);
    EXPECT_EQ(b.TextShadeType(), c.shade);
    EXPECT_EQ(b.TextHighlight(), c.textHighlight);
    EXPECT_EQ(b.TextShadow(), c.textShadow);
    EXPECT_EQ(b.HighlightColor(), c.highlight);
    EXPECT_EQ(b.ShadowColor(), c.shadow);
}

// Gives button b a value other than every preset's in each property a preset sets.
inline void Scramble(GradientButton& b) {
    b.SetBeginColor(0x010203);
    b.SetEndColor(0x040506);
    b.SetFontColor(0x070809);
    b.SetGradientStyle(GradientStyle::HorzCenter);
    b.SetTextStyle(TextStyle::Normal);
    b.SetTextShadeType(ShadeStyle::None);
    b.SetTextHighlight(0x0A0B0C);
    b.SetTextShadow(0x0D0E0F);
    b.SetHighlightColor(0x101112);
    b.SetShadowColor(0x131415);
}

}  // namespace gradientbutton
