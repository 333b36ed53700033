#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "gradientbutton/qt/ButtonTestSupport.h"

using namespace gradientbutton;

namespace {

const std::string kBeetle = "\xC6\xF3\xEA";  // "Жук"

constexpr Color kFlat = 0x404040;
constexpr Color kFace = 0x0000FF;       // red
constexpr Color kHighlight = 0x00FF00;  // green
constexpr Color kShadow = 0xFF0000;     // blue

QFont TestFont() {
    QFont font("DejaVu Sans", 12);
    font.setBold(true);
    return font;
}

// A button with a flat face, no frame and a text in three distinct colours.
void MakeTextButton(GradientButtonWidget& button, int width, int height) {
    button.resize(width, height);
    button.Button().SetBeginColor(kFlat);
    button.Button().SetEndColor(kFlat);
    button.Button().SetBorderDepth(0);
    button.SetFont(TestFont());
    button.Button().SetFontColor(kFace);
    button.Button().SetTextHighlight(kHighlight);
    button.Button().SetTextShadow(kShadow);
    button.Button().SetButtonText(kBeetle);
}

struct Copy {
    Color color;
    int displacement;
};

// The face expected from drawing the pixels of one plain copy once per entry, in order,
// each moved by its displacement, on the flat colour.
QImage Compose(const Pixels& plain, QSize size, const std::vector<Copy>& copies) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(FromBgr(kFlat));
    for (const Copy& copy : copies) {
        for (auto [x, y] : Shifted(plain, copy.displacement, copy.displacement)) {
            if (image.rect().contains(x, y)) {
                image.setPixel(x, y, FromBgr(copy.color));
            }
        }
    }
    return image;
}

}  // namespace

TEST(Paint, TheMainWindowButtonLook) {
    GradientButtonWidget button;
    button.resize(300, 25);
    button.Button().SetTextStyle(TextStyle::Raised);
    button.Button().SetTextShadeType(ShadeStyle::Heavy);
    button.Button().SetTextHighlight(0x454545);
    button.Button().SetTextShadow(0x606060);
    button.Button().SetFontColor(kSilver);
    button.Button().SetButtonText("\xC2\xDB\xD5\xCE\xC4");  // "ВЫХОД"
    const QImage face = Face(button);

    // Inside the frame each row has the colour of the band that covers it.
    EXPECT_EQ(Rgb(face.pixel(2, 1)), Rgb(Grey(181)));
    EXPECT_EQ(Rgb(face.pixel(2, 12)), Rgb(Grey(96)));
    EXPECT_EQ(Rgb(face.pixel(2, 23)), Rgb(Grey(11)));
    // One raised ring: white top and left, grey bottom and right, both corners grey.
    for (int x = 0; x < 299; ++x) {
        ASSERT_EQ(Rgb(face.pixel(x, 0)), Rgb(Grey(255))) << x;
    }
    for (int y = 0; y < 24; ++y) {
        ASSERT_EQ(Rgb(face.pixel(0, y)), Rgb(Grey(255))) << y;
    }
    for (int x = 0; x < 300; ++x) {
        ASSERT_EQ(Rgb(face.pixel(x, 24)), Rgb(Grey(128))) << x;
    }
    for (int y = 0; y < 25; ++y) {
        ASSERT_EQ(Rgb(face.pixel(299, y)), Rgb(Grey(128))) << y;
    }
    // All three copies of the text show.
    const auto area = std::size_t(300 * 25);
    EXPECT_LT(Ink(face, qRgb(0x45, 0x45, 0x45)).size(), area);
    EXPECT_LT(Ink(face, qRgb(0x60, 0x60, 0x60)).size(), area);
    EXPECT_LT(Ink(face, Grey(192)).size(), area);
}

TEST(Paint, TextCopiesLieWhereTheirStyleAndShadePutThem) {
    GradientButtonWidget plainButton;
    MakeTextButton(plainButton, 120, 30);
    plainButton.Button().SetTextStyle(TextStyle::Normal);
    const Pixels plain = Ink(Face(plainButton), FromBgr(kFlat));
    ASSERT_FALSE(plain.empty());
    for (auto [x, y] : plain) {
        ASSERT_TRUE(x > 2 && x < 117 && y > 2 && y < 27) << "the text is not inside the face";
    }

    struct Case {
        TextStyle style;
        ShadeStyle shade;
        std::vector<Copy> copies;
    };
    const Case cases[] = {
        {TextStyle::Normal, ShadeStyle::Heavy, {{kFace, 0}}},
        {TextStyle::Raised, ShadeStyle::Light, {{kHighlight, -1}, {kFace, 0}}},
        {TextStyle::Raised, ShadeStyle::None, {{kHighlight, -1}, {kFace, 0}}},
        {TextStyle::Raised, ShadeStyle::Heavy, {{kHighlight, -1}, {kShadow, +1}, {kFace, 0}}},
        {TextStyle::Lowered, ShadeStyle::Light, {{kHighlight, +1}, {kFace, 0}}},
        {TextStyle::Lowered, ShadeStyle::None, {{kHighlight, +1}, {kFace, 0}}},
        {TextStyle::Lowered, ShadeStyle::Heavy, {{kShadow, -1}, {kHighlight, +1}, {kFace, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << int(c.style) << " shade " << int(c.shade));
        GradientButtonWidget button;
        MakeTextButton(button, 120, 30);
        button.Button().SetTextStyle(c.style);
        button.Button().SetTextShadeType(c.shade);
        EXPECT_EQ(Face(button), Compose(plain, button.size(), c.copies));
    }
}

TEST(Paint, TextIsCentredWithTheHalfTruncatedTowardZero) {
    FaceBitmap measure;
    QFont font = TestFont();
    font.setStyleStrategy(QFont::NoAntialias);
    measure.SetFont(font);
    const QString text = QString::fromUtf8("Жук");
    const QSize extent = measure.TextExtent(text);

    GradientButtonWidget wide;
    MakeTextButton(wide, extent.width() + 40, 30);
    wide.Button().SetTextStyle(TextStyle::Normal);
    const Pixels wideInk = Ink(Face(wide), FromBgr(kFlat));

    // 7 pixels narrower than the text: X0 = -7 / 2 = -3 (not -4).
    GradientButtonWidget narrow;
    MakeTextButton(narrow, extent.width() - 7, 30);
    narrow.Button().SetTextStyle(TextStyle::Normal);
    Pixels expected;
    for (auto [x, y] : Shifted(wideInk, -3 - 20, 0)) {
        if (x >= 0 && x < narrow.width()) {
            expected.insert({x, y});
        }
    }
    EXPECT_EQ(Ink(Face(narrow), FromBgr(kFlat)), expected);

    // Vertically the cell is centred the same way: one row taller moves nothing when the
    // difference was even, one row when it was odd.
    GradientButtonWidget taller;
    MakeTextButton(taller, extent.width() + 40, 31);
    taller.Button().SetTextStyle(TextStyle::Normal);
    const int shift = (31 - extent.height()) / 2 - (30 - extent.height()) / 2;
    EXPECT_EQ(Ink(Face(taller), FromBgr(kFlat)), Shifted(wideInk, 0, shift));
}

TEST(Paint, EmptyTextDrawsGradientAndFrameOnly) {
    GradientButtonWidget button;
    button.resize(120, 30);
    const QImage face = Face(button);
    for (int y = 1; y < 29; ++y) {
        for (int x = 1; x < 119; ++x) {
            ASSERT_EQ(face.pixel(x, y), face.pixel(1, y)) << x << "," << y;
        }
    }
}

TEST(Paint, BorderDepthGivesTheNumberOfRingsWhileUp) {
    struct Case {
        int depth;
        int rings;
    };
    for (Case c : {Case{1, 1}, Case{3, 3}, Case{0, 0}, Case{-1, 0}, Case{INT_MIN, 0}}) {
        SCOPED_TRACE(c.depth);
        GradientButtonWidget button;
        button.resize(40, 20);
        button.Button().SetBeginColor(kFlat);
        button.Button().SetEndColor(kFlat);
        button.Button().SetBorderDepth(c.depth);
        const QImage face = Face(button);
        for (int k = 0; k < 5; ++k) {
            const bool ring = k < c.rings;
            EXPECT_EQ(Rgb(face.pixel(k, 10)), Rgb(ring ? Grey(255) : FromBgr(kFlat))) << k;
            EXPECT_EQ(Rgb(face.pixel(39 - k, 10)), Rgb(ring ? Grey(128) : FromBgr(kFlat))) << k;
        }
    }
    // A frame deeper than the face fills it and stops there.
    GradientButtonWidget deep;
    deep.resize(40, 20);
    deep.Button().SetBorderDepth(INT_MAX);
    const QImage face = Face(deep);
    EXPECT_EQ(Rgb(face.pixel(5, 10)), Rgb(Grey(255)));
    EXPECT_EQ(Rgb(face.pixel(34, 10)), Rgb(Grey(128)));
}

TEST(Paint, ASystemColourAsBeginColourIsSplitNotLookedUp) {
    GradientButtonWidget button;
    button.Button().SetBeginColor(0x8000000F);
    button.Button().SetBorderDepth(0);
    EXPECT_EQ(Rgb(Face(button).pixel(50, 0)), Rgb(qRgb(15, 0, 0)));
}

TEST(Paint, FocusRectangleOnlyWhileFocusedAndDisabledLooksEnabled) {
    QWidget window;
    auto* button = new GradientButtonWidget(&window);
    button->resize(60, 20);
    button->Button().SetButtonText("OK");
    ASSERT_NO_FATAL_FAILURE(ShowActive(window));
    button->setFocus();
    Settle();
    ASSERT_TRUE(button->Button().Focused());
    const QImage focused = Face(*button);
    button->clearFocus();
    Settle();
    const QImage unfocused = Face(*button);

    int changed = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 60; ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y)) {
                continue;
            }
            ++changed;
            const bool outline =
                (x == 1 || x == 58 || y == 1 || y == 18) && x >= 1 && x <= 58 && y >= 1 && y <= 18;
            EXPECT_TRUE(outline) << x << "," << y;
            EXPECT_EQ(focused.pixel(x, y), unfocused.pixel(x, y) ^ 0x00FFFFFF);
        }
    }
    EXPECT_EQ(changed, (2 * 58 + 2 * 16) / 2);

    button->setEnabled(false);
    EXPECT_EQ(Face(*button), unfocused);
}
