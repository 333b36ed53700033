#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artwork {

// A colour with straight (not premultiplied) alpha, every channel 0 to 1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

// A colour from 0xRRGGBB, opaque unless told.
constexpr Colour Hex(std::uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// The colour `t` of the way from `from` to `to`.
inline Colour Mix(const Colour& from, const Colour& to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

// A palette entry or a stored pixel: 8 bits per channel.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// 0..1 to 0..255, rounded to the nearest step.
inline std::uint8_t ToByte(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

inline Rgb ToRgb(const Colour& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b)};
}

}  // namespace artwork
