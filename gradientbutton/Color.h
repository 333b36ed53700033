#pragma once

#include <cstdint>

namespace gradientbutton {

// A colour as the button's properties hold it: 0x00BBGGRR for a fixed colour (red in
// the low byte), or 0x80000000 plus an index for a system colour, looked up only where
// a line or a text is drawn (see ResolveColor).
using Color = std::uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kSilver = 0xC0C0C0;
inline constexpr Color kWhite = 0xFFFFFF;

inline constexpr Color kSystemColor = 0x80000000;
inline constexpr Color kSystemWindowText = kSystemColor + 8;
inline constexpr Color kSystemButtonShadow = kSystemColor + 16;
inline constexpr Color kSystemButtonHighlight = kSystemColor + 20;

}  // namespace gradientbutton
