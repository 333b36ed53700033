#pragma once

#include <cstdint>

namespace gradientbutton {

// A colour as the button's properties hold it: 0x00BBGGRR for a fixed colour (red in
// the low byte), or 0x80000000 plus an index for a system colour, looked up only where
// a line or a text is drawn (see ResolveColor).
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor clSystemColor = 0x80000000;
inline constexpr TColor clWindowText = clSystemColor + 8;
inline constexpr TColor clBtnShadow = clSystemColor + 16;
inline constexpr TColor clBtnHighlight = clSystemColor + 20;

}  // namespace gradientbutton
