#include "gradientbutton/Presets.h"

#include <array>

namespace gradientbutton {
namespace {

constexpr std::array<PresetValues, 6> kPresets = {{
    // Preset::None: the colours and styles of a new button, but centred vertically.
    {0xC0C0C0, 0x000000, 0x000000, GradientStyle::VertCenter, TextStyle::Lowered, ShadeStyle::Light,
     kSystemButtonHighlight, kSystemButtonShadow, kSystemButtonHighlight, kSystemButtonShadow},
    // Preset::Gold
    {0x00FFFF, 0x008080, 0x00BBBB, GradientStyle::Vertical, TextStyle::Raised, ShadeStyle::Heavy,
     0xBFFFFF, 0x007171, 0xB3FFFF, 0x616161},
    // Preset::Green
    {0x171717, 0x00FF00, 0x008000, GradientStyle::Rectangle, TextStyle::Raised, ShadeStyle::Light,
     0xACFFAC, 0x004000, kSystemButtonHighlight, kSystemButtonShadow},
    // Preset::Silver
    {0xCECECE, 0x5F5F5F, 0x000000, GradientStyle::Vertical, TextStyle::Lowered, ShadeStyle::Heavy,
     kSystemButtonHighlight, kSystemButtonShadow, 0xFFFFFF, 0x000000},
    // Preset::Sunrise
    {0x00FFFF, 0x0000FF, 0x000040, GradientStyle::Horizontal, TextStyle::Raised, ShadeStyle::Heavy,
     0xCFE7E6, 0x0058B0, kSystemButtonHighlight, kSystemButtonShadow},
    // Preset::Brass
    {0xCEFFFF, 0x92C2C2, 0x000000, GradientStyle::Elliptic, TextStyle::Normal, ShadeStyle::Light,
     0xEFFFFF, 0x92C2C2, 0xEFFFFF, 0x92C2C2},
}};

}  // namespace

const PresetValues* PresetOf(Preset p) {
    const auto index = static_cast<std::size_t>(p);
    return index < kPresets.size() ? &kPresets[index] : nullptr;
}

}  // namespace gradientbutton
