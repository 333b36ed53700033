/*
 * Computes a * b / c rounded to the nearest integer, with halves rounded away from zero. It works
 * on the unsigned magnitudes of a 64-bit product and the divisor, then puts the sign back; it
 * gives -1 when c is 0 or the result overflows.
 */
#include "gradientbutton/MulDiv.h"

#include <cstdint>
#include <limits>

namespace gradientbutton {

int MulDiv(int a, int b, int c) {
    if (c == 0) {
        return -1;
    }
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    // |product| <= 2^62, so 2 |product| + |c| fits in 64 unsigned bits.
    const std::uint64_t magnitude =
        product < 0 ? 0 - static_cast<std::uint64_t>(product) : static_cast<std::uint64_t>(product);
    // Negating after widening to 64 bits keeps c == INT_MIN from overflowing.
    const std::uint64_t divisor = c < 0
                                      ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(c))
                                      : static_cast<std::uint64_t>(c);
    // This equals floor(magnitude / divisor + 1/2); for MulDiv(3, 1, 2) it is (6 + 2) / 4 = 2.
    const std::uint64_t rounded = (2 * magnitude + divisor) / (2 * divisor);
    constexpr std::uint64_t kMaxPositive = std::numeric_limits<int>::max();
    // A negative result may reach INT_MAX + 1 in magnitude, so INT_MIN is still representable.
    if (rounded > kMaxPositive + (negative ? 1 : 0)) {
        return -1;
    }
    return negative ? static_cast<int>(0 - static_cast<std::int64_t>(rounded))
                    : static_cast<int>(rounded);
}

}  // namespace gradientbutton
