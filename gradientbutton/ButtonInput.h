#pragma once

#include <cstdint>

namespace gradientbutton {

// The mouse and keyboard as the button sees them, whatever the toolkit: the toolkit's
// part of the button translates its events into these.

enum class MouseButton : std::uint8_t { Left, Right, Middle, Back, Forward, Other };

// The keys held with an input, as bits.
using Modifiers = std::uint8_t;
inline constexpr Modifiers kNoModifier = 0;
inline constexpr Modifiers kShift = 1;
inline constexpr Modifiers kControl = 2;
inline constexpr Modifiers kAlt = 4;
inline constexpr Modifiers kMeta = 8;     // the Windows key
inline constexpr Modifiers kKeypad = 16;  // the key lies on the numeric keypad

// A position in the button's pixels, (0, 0) at its top-left corner.
struct Point {
    int x = 0;
    int y = 0;
};

struct MouseInput {
    MouseButton button = MouseButton::Left;
    Modifiers modifiers = kNoModifier;
    Point position;
};

// A key going down or up. The button acts on Enter only (either key); `code` is the
// toolkit's own number for the key, handed on unchanged to OnKeyDown and OnKeyUp.
struct KeyInput {
    int code = 0;
    bool enter = false;
    bool autoRepeat = false;  // a repeated key-down (key-up) of a key held down
    bool menu = false;        // the menu key, or F10 with Shift: opens the popup menu
    Modifiers modifiers = kNoModifier;
};

// Whether a key going down opens the popup menu: the menu key, or F10 with Shift and no
// other modifier (`f10`: the key is F10).
inline constexpr bool OpensMenu(bool menuKey, bool f10, Modifiers modifiers) {
    return menuKey || (f10 && (modifiers & (kShift | kControl | kAlt | kMeta)) == kShift);
}

}  // namespace gradientbutton
