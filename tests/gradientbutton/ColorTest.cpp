#include <gtest/gtest.h>

#include "gradientbutton/Gradient.h"
#include "gradientbutton/PixelImage.h"
#include "gradientbutton/SystemColors.h"

using namespace gradientbutton;

TEST(ResolveColor, FixedColoursGiveTheirBytesSystemColoursTheClassicScheme) {
    struct Case {
        Color color;
        Pixel rgb;
    };
    const Case cases[] = {
        {0x0000FF, PixelRgb(255, 0, 0)},  // red in the low byte
        {0xFF0000, PixelRgb(0, 0, 255)},
        {0x454545, Grey(0x45)},
        {kSystemButtonHighlight, Grey(255)},
        {kSystemButtonShadow, Grey(128)},
        {kSystemWindowText, Grey(0)},
        {kSystemColor + 15, Grey(192)},  // button face
        {kSystemColor + 24, PixelRgb(255, 255, 225)},
        {kSystemColor + 200, Grey(0)},  // unknown index
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rgb(ResolveColor(c.color)), Rgb(c.rgb)) << std::hex << c.color;
    }
}

TEST(Gradient, SplitsBothColoursAsTheyStandAndStepsByMulDiv) {
    const Gradient silverToBlack = Gradient::Between(kSilver, kBlack);
    EXPECT_EQ(Rgb(silverToBlack.Step(0, 255)), Rgb(Grey(192)));
    EXPECT_EQ(Rgb(silverToBlack.Step(15, 255)), Rgb(Grey(181)));
    EXPECT_EQ(Rgb(silverToBlack.Step(127, 255)), Rgb(Grey(96)));
    EXPECT_EQ(Rgb(silverToBlack.Step(255, 255)), Rgb(Grey(0)));

    // A system colour is not looked up: its bytes are taken, the top byte ignored.
    const Gradient system = Gradient::Between(kSystemColor + 15, 0x7F000000 + 0x0A141E);
    EXPECT_EQ(system.r0, 15);
    EXPECT_EQ(system.g0, 0);
    EXPECT_EQ(system.b0, 0);
    EXPECT_EQ(system.dr, 0x1E - 15);
    EXPECT_EQ(system.dg, 0x14);
    EXPECT_EQ(system.db, 0x0A);

    // Every channel stays between its ends, also for the largest distances.
    const Gradient wide = Gradient::Between(0x00FF00, 0xFF00FF);
    for (int i = 0; i <= 255; ++i) {
        const Pixel step = wide.Step(i, 255);
        EXPECT_EQ(Red(step), i);
        EXPECT_EQ(Green(step), 255 - i);
        EXPECT_EQ(Blue(step), i);
    }
}
