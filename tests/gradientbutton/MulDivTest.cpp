#include "gradientbutton/MulDiv.h"

#include <gtest/gtest.h>

#include <climits>

using gradientbutton::MulDiv;

TEST(MulDiv, RoundsHalvesAwayFromZeroWithA64BitProduct) {
    struct Case {
        int a, b, c, result;
    };
    const Case cases[] = {
        {1, 1, 2, 1},
        {-1, 1, 2, -1},
        {3, 1, 2, 2},
        {5, -192, 255, -4},
        {1, -1, -2, 1},  // both signs negative: positive half, away from zero
        {-3, 1, -2, 2},
        {254, 25, 256, 25},  // 24.8 rounds up
        {1, 300, 256, 1},    // 1.17 rounds down
        {255, 300, 256, 299},
        {INT_MAX, 2, 2, INT_MAX},  // the product does not fit in 32 bits
        {INT_MIN, 3, 3, INT_MIN},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << " * " << c.b << " / " << c.c;
    }
}

TEST(MulDiv, GivesMinusOneForZeroDivisorAndForResultsOutOfRange) {
    EXPECT_EQ(MulDiv(5, 7, 0), -1);
    EXPECT_EQ(MulDiv(INT_MAX, 2, 1), -1);
    EXPECT_EQ(MulDiv(INT_MIN, 1, -1), -1);  // 2^31 does not fit
    EXPECT_EQ(MulDiv(INT_MIN, INT_MIN, 1), -1);
}
