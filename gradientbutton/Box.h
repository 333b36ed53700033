#pragma once

namespace gradientbutton {

// A rectangle of pixels, half-open: columns left to right - 1, rows top to bottom - 1.
// It holds no pixel when right <= left or bottom <= top.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Box&) const = default;
};

}  // namespace gradientbutton
