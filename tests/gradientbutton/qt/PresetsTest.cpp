#include <gtest/gtest.h>

#include "gradientbutton/PresetCases.h"
#include "gradientbutton/qt/ButtonTestSupport.h"

using namespace gradientbutton;

namespace {

void ExpectPresetValues(const GradientButtonWidget& b, const PresetCase& c) {
    ExpectPresetColorsAndStyles(b.Button(), c);
    EXPECT_EQ(b.Font().pointSize(), 8);
}

}  // namespace

TEST(PresetsOnTheWidget, WhileDesigningEachPresetSetsItsValuesAndOnlyThose) {
    for (const PresetCase& c : kPresetCases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        GradientButtonWidget button;
        QFont font("DejaVu Serif", 14);
        font.setItalic(true);
        button.SetFont(font);
        button.Button().SetButtonText("Text");
        button.Button().SetBorderDepth(4);
        button.Button().SetSwapColors(false);
        Scramble(button.Button());
        button.Button().SetDesigning(true);

        button.Button().SetPresetStyle(c.preset);
        EXPECT_EQ(button.Button().PresetStyle(), c.preset);
        ExpectPresetValues(button, c);
        // Only Preset::None names the face; the font's style is never touched.
        EXPECT_EQ(button.Font().family(),
                  c.preset == Preset::None ? QString("MS Sans Serif") : QString("DejaVu Serif"));
        EXPECT_TRUE(button.Font().italic());
        EXPECT_EQ(button.Button().ButtonText(), "Text");
        EXPECT_EQ(button.Button().BorderDepth(), 4);
        EXPECT_FALSE(button.Button().SwapColors());

        // The same preset again overwrites what was changed since.
        Scramble(button.Button());
        button.Button().SetPresetStyle(c.preset);
        ExpectPresetValues(button, c);
    }
}

TEST(PresetsOnTheWidget, InTheRunningProgramOnlyThePresetIsStoredAndTheButtonRepaints) {
    QWidget window;
    auto* button = new GradientButtonWidget(&window);
    ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    const QImage before = Face(*button);
    const QFont fontBefore = button->Font();
    PaintCounter counter(button);

    button->Button().SetPresetStyle(Preset::Gold);
    Settle();
    EXPECT_EQ(button->Button().PresetStyle(), Preset::Gold);
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(button->Button().BeginColor(), 0xC0C0C0u);
    EXPECT_EQ(button->Button().GradientStyle(), GradientStyle::Vertical);
    EXPECT_EQ(button->Button().TextStyle(), TextStyle::Lowered);
    EXPECT_EQ(button->Button().FontColor(), kSystemWindowText);
    EXPECT_EQ(button->Font(), fontBefore);
    EXPECT_EQ(Face(*button), before);

    // Writing the stored preset repaints too.
    counter.paints = 0;
    button->Button().SetPresetStyle(Preset::Gold);
    Settle();
    EXPECT_EQ(counter.paints, 1);
}

TEST(PresetsOnTheWidget, APresetThatChangesManyValuesRepaintsOnce) {
    QWidget window;
    auto* button = new GradientButtonWidget(&window);
    ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    PaintCounter counter(button);
    button->Button().SetDesigning(true);
    button->Button().SetPresetStyle(Preset::Sunrise);
    Settle();
    EXPECT_EQ(counter.paints, 1);
}
