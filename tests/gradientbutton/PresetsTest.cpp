#include <gtest/gtest.h>

#include "ButtonTestSupport.h"

using namespace gradientbutton;

namespace {

struct PresetCase {
    Preset preset;
    Color begin, end, font;
    GradientStyle gradient;
    TextStyle text;
    ShadeStyle shade;
    Color textHighlight, textShadow, highlight, shadow;
};

const PresetCase kPresets[] = {
    {Preset::None, 0xC0C0C0, 0x000000, 0x000000, GradientStyle::VertCenter, TextStyle::Lowered,
     ShadeStyle::Light, kSystemButtonHighlight, kSystemButtonShadow, kSystemButtonHighlight,
     kSystemButtonShadow},
    {Preset::Gold, 0x00FFFF, 0x008080, 0x00BBBB, GradientStyle::Vertical, TextStyle::Raised,
     ShadeStyle::Heavy, 0xBFFFFF, 0x007171, 0xB3FFFF, 0x616161},
    {Preset::Green, 0x171717, 0x00FF00, 0x008000, GradientStyle::Rectangle, TextStyle::Raised,
     ShadeStyle::Light, 0xACFFAC, 0x004000, kSystemButtonHighlight, kSystemButtonShadow},
    {Preset::Silver, 0xCECECE, 0x5F5F5F, 0x000000, GradientStyle::Vertical, TextStyle::Lowered,
     ShadeStyle::Heavy, kSystemButtonHighlight, kSystemButtonShadow, 0xFFFFFF, 0x000000},
    {Preset::Sunrise, 0x00FFFF, 0x0000FF, 0x000040, GradientStyle::Horizontal, TextStyle::Raised,
     ShadeStyle::Heavy, 0xCFE7E6, 0x0058B0, kSystemButtonHighlight, kSystemButtonShadow},
    {Preset::Brass, 0xCEFFFF, 0x92C2C2, 0x000000, GradientStyle::Elliptic, TextStyle::Normal,
     ShadeStyle::Light, 0xEFFFFF, 0x92C2C2, 0xEFFFFF, 0x92C2C2},
};

void ExpectPresetValues(const GradientButtonWidget& b, const PresetCase& c) {
    EXPECT_EQ(b.BeginColor(), c.begin);
    EXPECT_EQ(b.EndColor(), c.end);
    EXPECT_EQ(b.FontColor(), c.font);
    EXPECT_EQ(b.GradientStyle(), c.gradient);
    EXPECT_EQ(b.TextStyle(), c.text);
    EXPECT_EQ(b.TextShadeType(), c.shade);
    EXPECT_EQ(b.TextHighlight(), c.textHighlight);
    EXPECT_EQ(b.TextShadow(), c.textShadow);
    EXPECT_EQ(b.HighlightColor(), c.highlight);
    EXPECT_EQ(b.ShadowColor(), c.shadow);
    EXPECT_EQ(b.Font().pointSize(), 8);
}

// A button whose every property differs from every preset's value.
void Scramble(GradientButtonWidget& b) {
    b.SetBeginColor(0x010203);
    b.SetEndColor(0x040506);
    b.SetFontColor(0x070809);
    b.SetGradientStyle(GradientStyle::HorzCenter);
    b.SetTextStyle(TextStyle::Normal);
    b.SetTextShadeType(ShadeStyle::None);
    b.SetTextHighlight(0x0A0B0C);
    b.SetTextShadow(0x0D0E0F);
    b.SetHighlightColor(0x101112);
    b.SetShadowColor(0x131415);
}

}  // namespace

TEST(Presets, WhileDesigningEachPresetSetsItsValuesAndOnlyThose) {
    for (const PresetCase& c : kPresets) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        GradientButtonWidget button;
        QFont font("DejaVu Serif", 14);
        font.setItalic(true);
        button.SetFont(font);
        button.SetButtonText("Text");
        button.SetBorderDepth(4);
        button.SetSwapColors(false);
        Scramble(button);
        button.SetDesigning(true);

        button.SetPresetStyle(c.preset);
        EXPECT_EQ(button.PresetStyle(), c.preset);
        ExpectPresetValues(button, c);
        // Only Preset::None names the face; the font's style is never touched.
        EXPECT_EQ(button.Font().family(),
                  c.preset == Preset::None ? QString("MS Sans Serif") : QString("DejaVu Serif"));
        EXPECT_TRUE(button.Font().italic());
        EXPECT_EQ(button.ButtonText(), "Text");
        EXPECT_EQ(button.BorderDepth(), 4);
        EXPECT_FALSE(button.SwapColors());

        // The same preset again overwrites what was changed since.
        Scramble(button);
        button.SetPresetStyle(c.preset);
        ExpectPresetValues(button, c);
    }
}

TEST(Presets, InTheRunningProgramOnlyThePresetIsStoredAndTheButtonRepaints) {
    QWidget window;
    auto* button = new GradientButtonWidget(&window);
    ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    const QImage before = Face(*button);
    const QFont fontBefore = button->Font();
    PaintCounter counter(button);

    button->SetPresetStyle(Preset::Gold);
    Settle();
    EXPECT_EQ(button->PresetStyle(), Preset::Gold);
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(button->BeginColor(), 0xC0C0C0u);
    EXPECT_EQ(button->GradientStyle(), GradientStyle::Vertical);
    EXPECT_EQ(button->TextStyle(), TextStyle::Lowered);
    EXPECT_EQ(button->FontColor(), kSystemWindowText);
    EXPECT_EQ(button->Font(), fontBefore);
    EXPECT_EQ(Face(*button), before);

    // Writing the stored preset repaints too.
    counter.paints = 0;
    button->SetPresetStyle(Preset::Gold);
    Settle();
    EXPECT_EQ(counter.paints, 1);
}

TEST(Presets, APresetThatChangesManyValuesRepaintsOnce) {
    QWidget window;
    auto* button = new GradientButtonWidget(&window);
    ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    PaintCounter counter(button);
    button->SetDesigning(true);
    button->SetPresetStyle(Preset::Sunrise);
    Settle();
    EXPECT_EQ(counter.paints, 1);
}
