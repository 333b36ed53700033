#include <gtest/gtest.h>

#include "ButtonTestSupport.h"

using namespace gradientbutton;

namespace {

struct PresetCase {
    TPreSet preset;
    TColor begin, end, font;
    TGradientStyle gradient;
    TTextStyle text;
    TShadeStyle shade;
    TColor textHighlight, textShadow, highlight, shadow;
};

const PresetCase kPresets[] = {
    {psNone, 0xC0C0C0, 0x000000, 0x000000, gs_VertCenter, ts_Lowered, ss_Light, clBtnHighlight,
     clBtnShadow, clBtnHighlight, clBtnShadow},
    {psGold, 0x00FFFF, 0x008080, 0x00BBBB, gs_Vertical, ts_Raised, ss_Heavy, 0xBFFFFF, 0x007171,
     0xB3FFFF, 0x616161},
    {psGreen, 0x171717, 0x00FF00, 0x008000, gs_Rectangle, ts_Raised, ss_Light, 0xACFFAC, 0x004000,
     clBtnHighlight, clBtnShadow},
    {psSilver, 0xCECECE, 0x5F5F5F, 0x000000, gs_Vertical, ts_Lowered, ss_Heavy, clBtnHighlight,
     clBtnShadow, 0xFFFFFF, 0x000000},
    {psSunrise, 0x00FFFF, 0x0000FF, 0x000040, gs_Horizontal, ts_Raised, ss_Heavy, 0xCFE7E6,
     0x0058B0, clBtnHighlight, clBtnShadow},
    {psBrass, 0xCEFFFF, 0x92C2C2, 0x000000, gs_Elliptic, ts_Normal, ss_Light, 0xEFFFFF, 0x92C2C2,
     0xEFFFFF, 0x92C2C2},
};

void ExpectPresetValues(const TGradientButton& b, const PresetCase& c) {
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
void Scramble(TGradientButton& b) {
    b.SetBeginColor(0x010203);
    b.SetEndColor(0x040506);
    b.SetFontColor(0x070809);
    b.SetGradientStyle(gs_HorzCenter);
    b.SetTextStyle(ts_Normal);
    b.SetTextShadeType(ss_None);
    b.SetTextHighlight(0x0A0B0C);
    b.SetTextShadow(0x0D0E0F);
    b.SetHighlightColor(0x101112);
    b.SetShadowColor(0x131415);
}

}  // namespace

TEST(Presets, WhileDesigningEachPresetSetsItsValuesAndOnlyThose) {
    for (const PresetCase& c : kPresets) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        TGradientButton button;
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
        // Only psNone names the face; the font's style is never touched.
        EXPECT_EQ(button.Font().family(),
                  c.preset == psNone ? QString("MS Sans Serif") : QString("DejaVu Serif"));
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
    auto* button = new TGradientButton(&window);
    ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    const QImage before = Face(*button);
    const QFont fontBefore = button->Font();
    PaintCounter counter(button);

    button->SetPresetStyle(psGold);
    Settle();
    EXPECT_EQ(button->PresetStyle(), psGold);
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(button->BeginColor(), 0xC0C0C0u);
    EXPECT_EQ(button->GradientStyle(), gs_Vertical);
    EXPECT_EQ(button->TextStyle(), ts_Lowered);
    EXPECT_EQ(button->FontColor(), clWindowText);
    EXPECT_EQ(button->Font(), fontBefore);
    EXPECT_EQ(Face(*button), before);

    // Writing the stored preset repaints too.
    counter.paints = 0;
    button->SetPresetStyle(psGold);
    Settle();
    EXPECT_EQ(counter.paints, 1);
}

TEST(Presets, APresetThatChangesManyValuesRepaintsOnce) {
    QWidget window;
    auto* button = new TGradientButton(&window);
    ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    PaintCounter counter(button);
    button->SetDesigning(true);
    button->SetPresetStyle(psSunrise);
    Settle();
    EXPECT_EQ(counter.paints, 1);
}
