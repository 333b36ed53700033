#include "gradientbutton/Presets.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gradientbutton/EnteredControl.h"
#include "gradientbutton/GradientButton.h"
#include "gradientbutton/PresetCases.h"

using namespace gradientbutton;

namespace {

// A toolkit that keeps the font a preset asks for and counts the repaint requests.
class FontHost : public ButtonHost {
  public:
    int Width() const override { return 100; }
    int Height() const override { return 25; }
    void Repaint() override { ++repaints; }
    bool HasFocus() const override { return false; }
    void TakeFocus() override {}
    EnteredControl& Entered() override { return entered_; }
    void CaptureMouse() override {}
    void ReleaseMouse() override {}
    int ShowPopupMenu(const PopupMenu&, Point) override { return -1; }
    void SetPresetFont(int pointSize, const char* face) override {
        fontPointSize = pointSize;
        fontFace = face ? std::optional<std::string>(face) : std::nullopt;
    }

    int repaints = 0;
    std::optional<int> fontPointSize;     // none until a preset asks
    std::optional<std::string> fontFace;  // none: the face stays

  private:
    EnteredControl entered_;
};

}  // namespace

TEST(Presets, WhileDesigningEachPresetSetsItsValuesAndOnlyThose) {
    for (const PresetCase& c : kPresetCases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        FontHost host;
        GradientButton button(host);
        button.SetButtonText("Text");
        button.SetBorderDepth(4);
        button.SetSwapColors(false);
        Scramble(button);
        button.SetDesigning(true);

        button.SetPresetStyle(c.preset);
        EXPECT_EQ(button.PresetStyle(), c.preset);
        ExpectPresetColorsAndStyles(button, c);
        // Every preset sets the size; only Preset::None names the face.
        EXPECT_EQ(host.fontPointSize, 8);
        EXPECT_EQ(host.fontFace, c.preset == Preset::None
                                     ? std::optional<std::string>("MS Sans Serif")
                                     : std::nullopt);
        EXPECT_EQ(button.ButtonText(), "Text");
        EXPECT_EQ(button.BorderDepth(), 4);
        EXPECT_FALSE(button.SwapColors());

        // The same preset again overwrites what was changed since.
        Scramble(button);
        button.SetPresetStyle(c.preset);
        ExpectPresetColorsAndStyles(button, c);
    }
}

TEST(Presets, InTheRunningProgramOnlyThePresetIsStoredAndTheButtonRepaints) {
    FontHost host;
    GradientButton button(host);
    button.SetPresetStyle(Preset::Gold);
    EXPECT_EQ(button.PresetStyle(), Preset::Gold);
    EXPECT_GE(host.repaints, 1);
    EXPECT_EQ(host.fontPointSize, std::nullopt) << "the font stays";
    EXPECT_EQ(button.BeginColor(), 0xC0C0C0u);
    EXPECT_EQ(button.GradientStyle(), GradientStyle::Vertical);
    EXPECT_EQ(button.TextStyle(), TextStyle::Lowered);
    EXPECT_EQ(button.FontColor(), kSystemWindowText);

    // Writing the stored preset repaints too.
    host.repaints = 0;
    button.SetPresetStyle(Preset::Gold);
    EXPECT_GE(host.repaints, 1);
}

TEST(Presets, AValueOutsideTheEnumerationHasNoValuesAndChangesNothing) {
    EXPECT_EQ(PresetOf(static_cast<Preset>(6)), nullptr);
    FontHost host;
    GradientButton button(host);
    button.SetDesigning(true);
    button.SetPresetStyle(static_cast<Preset>(6));
    EXPECT_EQ(button.BeginColor(), kSilver);
    EXPECT_EQ(host.fontPointSize, std::nullopt);
}
