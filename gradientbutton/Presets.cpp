#include "gradientbutton/Presets.h"

#include <array>

namespace gradientbutton {
namespace {

constexpr std::array<Preset, 6> kPresets = {{
    // psNone: the colours and styles of a new button, but centred vertically.
    {0xC0C0C0, 0x000000, 0x000000, gs_VertCenter, ts_Lowered, ss_Light, clBtnHighlight, clBtnShadow,
     clBtnHighlight, clBtnShadow},
    // psGold
    {0x00FFFF, 0x008080, 0x00BBBB, gs_Vertical, ts_Raised, ss_Heavy, 0xBFFFFF, 0x007171, 0xB3FFFF,
     0x616161},
    // psGreen
    {0x171717, 0x00FF00, 0x008000, gs_Rectangle, ts_Raised, ss_Light, 0xACFFAC, 0x004000,
     clBtnHighlight, clBtnShadow},
    // psSilver
    {0xCECECE, 0x5F5F5F, 0x000000, gs_Vertical, ts_Lowered, ss_Heavy, clBtnHighlight, clBtnShadow,
     0xFFFFFF, 0x000000},
    // psSunrise
    {0x00FFFF, 0x0000FF, 0x000040, gs_Horizontal, ts_Raised, ss_Heavy, 0xCFE7E6, 0x0058B0,
     clBtnHighlight, clBtnShadow},
    // psBrass
    {0xCEFFFF, 0x92C2C2, 0x000000, gs_Elliptic, ts_Normal, ss_Light, 0xEFFFFF, 0x92C2C2, 0xEFFFFF,
     0x92C2C2},
}};

}  // namespace

const Preset* PresetOf(TPreSet p) {
    return p < kPresets.size() ? &kPresets[p] : nullptr;
}

}  // namespace gradientbutton
