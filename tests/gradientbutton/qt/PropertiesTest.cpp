/*
 * Tests for the Qt gradient button widget's properties: its start values, a font that follows the
 * parent until one is set, and the rule that a setter repaints only when the stored value changes.
 * The repaint is a deferred request, so nothing paints until events are settled, and several
 * changes made before then give one paint. The ShownButton fixture shows a button, settles it and
 * only then attaches a PaintCounter, so the first show's paints are never counted.
 * PaintsAfterSettling returns the count since the last call and resets it. The table-driven test
 * gives each case its own fresh button and counter.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "gradientbutton/qt/ButtonTestSupport.h"

using namespace gradientbutton;

TEST(GradientButtonWidget, NewButtonHasTheStartValues) {
    GradientButtonWidget button;
    // A new widget is 100 by 25 pixels before any geometry is set.
    EXPECT_EQ(button.width(), 100);
    EXPECT_EQ(button.height(), 25);
    EXPECT_EQ(button.Button().HighlightColor(), kSystemButtonHighlight);
    EXPECT_EQ(button.Button().ShadowColor(), kSystemButtonShadow);
    EXPECT_EQ(button.Button().TextHighlight(), kSystemButtonHighlight);
    EXPECT_EQ(button.Button().TextShadow(), kSystemButtonShadow);
    EXPECT_EQ(button.Button().BeginColor(), 0xC0C0C0u);
    EXPECT_EQ(button.Button().EndColor(), 0x000000u);
    EXPECT_TRUE(button.Button().SwapColors());
    EXPECT_EQ(button.Button().GradientStyle(), GradientStyle::Vertical);
    EXPECT_EQ(button.Button().TextStyle(), TextStyle::Lowered);
    EXPECT_EQ(button.Button().TextShadeType(), ShadeStyle::Light);
    EXPECT_EQ(button.Button().BorderDepth(), 1);
    EXPECT_EQ(button.Button().PresetStyle(), Preset::None);
    EXPECT_EQ(button.Button().ButtonText(), "");
    EXPECT_TRUE(button.TabStop());
    EXPECT_EQ(button.focusPolicy(), Qt::TabFocus);  // a press must not take the focus
    EXPECT_FALSE(button.Button().Pressed());
    EXPECT_FALSE(button.Button().Designing());
    EXPECT_EQ(button.Button().FontColor(), kSystemWindowText);
    // The widget claims to paint its whole rectangle, so Qt does not clear the background first;
    // this only holds together with autoFillBackground staying off.
    EXPECT_TRUE(button.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(button.autoFillBackground());
}

// A child widget inherits its parent's font until it gets one of its own; after that, a parent
// font change must affect neither the weight nor the size.
TEST(GradientButtonWidget, FontFollowsTheParentUntilSet) {
    QWidget parent;
    QFont parentFont("DejaVu Sans", 13);
    parent.setFont(parentFont);
    // Raw new is fine here because the parent deletes its children when it is destroyed.
    auto* button = new GradientButtonWidget(&parent);
    EXPECT_EQ(button->Font().pointSize(), 13);

    QFont own = button->Font();
    own.setBold(true);
    button->SetFont(own);
    // Changed after SetFont: had the button kept following the parent, it would now report 7
    // points and not bold.
    parent.setFont(QFont("DejaVu Serif", 7));
    EXPECT_TRUE(button->Font().bold());
    EXPECT_EQ(button->Font().pointSize(), 13);
}

// A window with one shown button whose paint events are counted.
class ShownButton : public ::testing::Test {
  protected:
    // ShowActive is wrapped so that a fatal assertion inside the helper also aborts SetUp.
    void SetUp() override {
        window.resize(320, 60);
        button = new GradientButtonWidget(&window);
        ASSERT_NO_FATAL_FAILURE(ShowActive(window));
        Settle();
        // Created after Settle, so the paints of the first show are already delivered and the
        // count starts at zero.
        counter = std::make_unique<PaintCounter>(button);
    }

    // The paints that the changes made so far lead to.
    int PaintsAfterSettling() {
        // Settle first so that repaint requests queued by earlier setters are delivered and
        // counted. Zeroing afterwards makes the next call count only newer changes.
        Settle();
        const int paints = counter->paints;
        counter->paints = 0;
        return paints;
    }

    QWidget window;
    GradientButtonWidget* button = nullptr;
    // A pointer, so that the counter can be built only after the window is shown.
    std::unique_ptr<PaintCounter> counter;
};

TEST_F(ShownButton, SetterRepaintsOnlyWhenTheValueChanges) {
    // writeCurrent writes the value a new button already holds, writeNew writes a different one,
    // and stored checks through the getter that the new value was kept as given.
    struct Case {
        const char* property;
        std::function<void(GradientButtonWidget&)> writeCurrent;
        std::function<void(GradientButtonWidget&)> writeNew;
        std::function<bool(const GradientButtonWidget&)> stored;
    };
    // The edge values are stored unchanged: BorderDepth takes 0 and INT_MIN, and BeginColor takes
    // a value with the top bit set. The Font case writes the button's own font back as its current
    // value.
    const Case cases[] = {
        {"HighlightColor", [](auto& b) { b.Button().SetHighlightColor(kSystemButtonHighlight); },
         [](auto& b) { b.Button().SetHighlightColor(0x123456); },
         [](const auto& b) { return b.Button().HighlightColor() == 0x123456u; }},
        {"ShadowColor", [](auto& b) { b.Button().SetShadowColor(kSystemButtonShadow); },
         [](auto& b) { b.Button().SetShadowColor(kSystemButtonHighlight); },
         [](const auto& b) { return b.Button().ShadowColor() == kSystemButtonHighlight; }},
        {"TextHighlight", [](auto& b) { b.Button().SetTextHighlight(kSystemButtonHighlight); },
         [](auto& b) { b.Button().SetTextHighlight(0x454545); },
         [](const auto& b) { return b.Button().TextHighlight() == 0x454545u; }},
        {"TextShadow", [](auto& b) { b.Button().SetTextShadow(kSystemButtonShadow); },
         [](auto& b) { b.Button().SetTextShadow(0x606060); },
         [](const auto& b) { return b.Button().TextShadow() == 0x606060u; }},
        {"BeginColor", [](auto& b) { b.Button().SetBeginColor(0xC0C0C0); },
         [](auto& b) { b.Button().SetBeginColor(0x8000000F); },
         [](const auto& b) { return b.Button().BeginColor() == 0x8000000Fu; }},
        {"EndColor", [](auto& b) { b.Button().SetEndColor(0); },
         [](auto& b) { b.Button().SetEndColor(0xFFFFFF); },
         [](const auto& b) { return b.Button().EndColor() == 0xFFFFFFu; }},
        {"GradientStyle", [](auto& b) { b.Button().SetGradientStyle(GradientStyle::Vertical); },
         [](auto& b) { b.Button().SetGradientStyle(GradientStyle::Elliptic); },
         [](const auto& b) { return b.Button().GradientStyle() == GradientStyle::Elliptic; }},
        {"TextStyle", [](auto& b) { b.Button().SetTextStyle(TextStyle::Lowered); },
         [](auto& b) { b.Button().SetTextStyle(TextStyle::Raised); },
         [](const auto& b) { return b.Button().TextStyle() == TextStyle::Raised; }},
        {"TextShadeType", [](auto& b) { b.Button().SetTextShadeType(ShadeStyle::Light); },
         [](auto& b) { b.Button().SetTextShadeType(ShadeStyle::None); },
         [](const auto& b) { return b.Button().TextShadeType() == ShadeStyle::None; }},
        {"BorderDepth 0", [](auto& b) { b.Button().SetBorderDepth(1); },
         [](auto& b) { b.Button().SetBorderDepth(0); },
         [](const auto& b) { return b.Button().BorderDepth() == 0; }},
        {"BorderDepth negative", [](auto& b) { b.Button().SetBorderDepth(1); },
         [](auto& b) { b.Button().SetBorderDepth(INT_MIN); },
         [](const auto& b) { return b.Button().BorderDepth() == INT_MIN; }},
        {"ButtonText", [](auto& b) { b.Button().SetButtonText(""); },
         [](auto& b) { b.Button().SetButtonText("\xC2\xDB\xD5\xCE\xC4"); },
         [](const auto& b) { return b.Button().ButtonText() == "\xC2\xDB\xD5\xCE\xC4"; }},
        {"FontColor", [](auto& b) { b.Button().SetFontColor(kSystemWindowText); },
         [](auto& b) { b.Button().SetFontColor(0xC0C0C0); },
         [](const auto& b) { return b.Button().FontColor() == 0xC0C0C0u; }},
        {"Font", [](auto& b) { b.SetFont(b.Font()); },
         [](auto& b) { b.SetFont(QFont("DejaVu Sans", 17)); },
         [](const auto& b) { return b.Font().pointSize() == 17; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        // Each case uses a new child of the window, shown and settled before its counter is
        // attached. Paints from earlier cases therefore cannot leak in, and the button is
        // destroyed at the end of the iteration.
        GradientButtonWidget fresh(&window);
        fresh.show();
        Settle();
        PaintCounter freshCounter(&fresh);
        c.writeCurrent(fresh);
        Settle();
        EXPECT_EQ(freshCounter.paints, 0) << "the current value repaints";
        // The expected order is zero paints right after the write and exactly one after settling.
        // This proves the setter only queues a repaint.
        c.writeNew(fresh);
        EXPECT_EQ(freshCounter.paints, 0) << "a repaint request paints at once";
        Settle();
        EXPECT_EQ(freshCounter.paints, 1);
        EXPECT_TRUE(c.stored(fresh));
        freshCounter.paints = 0;
        // Writing the same new value a second time is the duplicate case and must not queue
        // another paint.
        c.writeNew(fresh);
        Settle();
        EXPECT_EQ(freshCounter.paints, 0) << "writing the new value again repaints";
    }
}

// Text equality is by bytes and length, not by what is visible. The same bytes passed through a
// char pointer and through std::string are equal. The length-taking std::string constructor keeps
// a trailing NUL, making 10 bytes against 9, so it counts as a change.
TEST_F(ShownButton, ButtonTextComparesBytesAndEmptyTextRepaints) {
    button->Button().SetButtonText("\xCD\xC0\xD1\xD2\xD0\xCE\xC9\xCA\xC8");
    EXPECT_EQ(PaintsAfterSettling(), 1);
    button->Button().SetButtonText(std::string("\xCD\xC0\xD1\xD2\xD0\xCE\xC9\xCA\xC8"));
    EXPECT_EQ(PaintsAfterSettling(), 0);
    button->Button().SetButtonText(std::string("\xCD\xC0\xD1\xD2\xD0\xCE\xC9\xCA\xC8\0", 10));
    EXPECT_EQ(PaintsAfterSettling(), 1);  // one byte more, though it shows nothing
    // Empty text still differs from the previous text, so it repaints like any other change.
    button->Button().SetButtonText("");
    EXPECT_EQ(PaintsAfterSettling(), 1);
}

TEST_F(ShownButton, SwapColorsAndTheEnabledStateNeverRepaint) {
    button->clearFocus();  // disabling a focused button moves the focus, which repaints
    // The return value is dropped; the call only clears paints caused by the focus change.
    PaintsAfterSettling();
    button->Button().SetSwapColors(false);
    EXPECT_FALSE(button->Button().SwapColors());
    button->Button().SetSwapColors(true);
    EXPECT_TRUE(button->Button().SwapColors());
    button->setEnabled(false);
    button->setEnabled(true);
    EXPECT_EQ(PaintsAfterSettling(), 0);
}

// Six property changes queued before one settle merge into a single paint.
TEST_F(ShownButton, ChangesBeforeTheNextPaintGiveOnePaint) {
    button->Button().SetBeginColor(0x00FFFF);
    button->Button().SetEndColor(0x0000FF);
    button->Button().SetGradientStyle(GradientStyle::Horizontal);
    button->Button().SetButtonText("OK");
    button->Button().SetFontColor(0x000040);
    QFont font = button->Font();
    // Flipping bold guarantees a font different from the current one, whatever the default is.
    font.setBold(!font.bold());
    button->SetFont(font);
    EXPECT_EQ(PaintsAfterSettling(), 1);
}

TEST(GradientButtonWidget, TagNameAndTabStop) {
    GradientButtonWidget button;
    button.Button().SetTag(3);
    // SetName also sets the Qt objectName.
    button.SetName("b_another");
    EXPECT_EQ(button.Button().Tag(), 3);
    EXPECT_EQ(button.Name(), "b_another");
    EXPECT_EQ(button.objectName(), "b_another");
    button.SetTabStop(false);
    EXPECT_FALSE(button.TabStop());
    // Turning TabStop off removes keyboard focus completely, not only Tab focus.
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
    button.SetTabStop(true);
    EXPECT_TRUE(button.TabStop());
}
