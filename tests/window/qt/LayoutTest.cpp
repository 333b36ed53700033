/*
 * Checks the window's fixed geometry and look. It is a 325 by 375 window, frameless, always on top
 * and centred on the primary screen. Each of the six buttons has a place, Windows-1251 text and a
 * gradient style, and all of them use the window's nine-pixel bold font. Each test builds the
 * window through the WindowTest fixture and reads its state back; only the first test needs the
 * window shown and active.
 */
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "text/Windows1251.h"
#include "text/qt/Windows1251.h"
#include "window/qt/WindowFixture.h"

using namespace gradientbutton;
using text::DecodeWindows1251;

TEST_F(WindowTest, IsASmallBorderlessWindowOnTopInTheMiddleOfTheScreen) {
    Create({.simulator = true});
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    EXPECT_EQ(mainWindow->size(), QSize(325, 375));
    EXPECT_EQ(mainWindow->minimumSize(), mainWindow->maximumSize());
    EXPECT_TRUE(mainWindow->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(mainWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(mainWindow->windowTitle(), "Redazo");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centring uses integer division. On a 1920 by 1080 screen at 0,0, x is (1920-325)/2 = 797 and
    // y is (1080-375)/2 = 352.
    EXPECT_EQ(mainWindow->pos(), QPoint(screen.x() + (screen.width() - 325) / 2,
                                        screen.y() + (screen.height() - 375) / 2));
    // The picture fills the window pixel for pixel; the icon comes in several sizes.
    EXPECT_EQ(mainWindow->Background()->geometry(), QRect(0, 0, 325, 375));
    EXPECT_EQ(mainWindow->Background()->pixmap().size(), QSize(325, 375));
    // The window icon must come in at least four sizes.
    EXPECT_GE(mainWindow->windowIcon().availableSizes().size(), 4);
}

TEST_F(WindowTest, ButtonsLieWhereTheyBelongWithTheirTextsByteForByte) {
    Create();
    struct Case {
        GradientButtonWidget* button;
        QRect geometry;
        const char* text;  // UTF-8
        size_t bytes;
    };
    // Each row gives the expected geometry, the UTF-8 text and its length once converted to
    // Windows-1251, one byte per character. For example, "ВЬIХОД" has six characters and so six
    // bytes.
    const Case cases[] = {
        {mainWindow->ButtonOf(FormButton::Primary),
         {12, 218, 300, 25},
         "ОСНОВНЬIЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ",
         32},
        {mainWindow->ButtonOf(FormButton::Secondary),
         {12, 250, 300, 25},
         "АЛЬТЕРНАТИВНЬIЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ",
         38},
        {mainWindow->ButtonOf(FormButton::FurtherSet),
         {31, 282, 262, 25},
         "ДРУГИЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ  -  < З >",
         39},
        {mainWindow->ButtonOf(FormButton::Less), {12, 282, 18, 25}, "<", 1},
        {mainWindow->ButtonOf(FormButton::More), {294, 282, 18, 25}, ">", 1},
        {mainWindow->ButtonOf(FormButton::Quit), {12, 338, 300, 25}, "ВЬIХОД", 6},
    };
    // These are the metrics of the window font. Each button must use the same font (checked at the
    // end of the loop), so the width check measures what is actually drawn.
    const QFontMetrics metrics(mainWindow->font());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->Name().toStdString());
        EXPECT_EQ(c.button->geometry(), c.geometry);
        // The button text is wrapped in std::optional so it can be compared with the optional
        // result of the conversion.
        EXPECT_EQ(std::optional(c.button->Button().ButtonText()),
                  text::Windows1251FromUtf8(c.text));
        EXPECT_EQ(c.button->Button().ButtonText().size(), c.bytes);
        // The Cyrillic Ы never appears: a soft sign and a Latin I stand in its place.
        EXPECT_EQ(c.button->Button().ButtonText().find('\xDB'), std::string::npos);
        // The text fits inside the frame.
        EXPECT_LE(metrics.horizontalAdvance(DecodeWindows1251(c.button->Button().ButtonText())),
                  c.geometry.width() - 4);

        // The style checks from here on hold for all six buttons alike. Only Tag differs: 3 on the
        // further-set button, 0 on every other.
        EXPECT_EQ(c.button->Button().BeginColor(), kSilver);
        EXPECT_EQ(c.button->Button().EndColor(), kBlack);
        EXPECT_EQ(c.button->Button().GradientStyle(), GradientStyle::Vertical);
        EXPECT_EQ(c.button->Button().TextStyle(), TextStyle::Raised);
        EXPECT_EQ(c.button->Button().TextShadeType(), ShadeStyle::Heavy);
        EXPECT_EQ(c.button->Button().TextHighlight(), 0x454545u);
        EXPECT_EQ(c.button->Button().TextShadow(), 0x606060u);
        EXPECT_EQ(c.button->Button().HighlightColor(), kSystemButtonHighlight);
        EXPECT_EQ(c.button->Button().ShadowColor(), kSystemButtonShadow);
        EXPECT_TRUE(c.button->Button().SwapColors());
        EXPECT_EQ(c.button->Button().BorderDepth(), 1);
        EXPECT_EQ(c.button->Button().PresetStyle(), Preset::None);
        EXPECT_TRUE(c.button->TabStop());
        EXPECT_EQ(c.button->Button().FontColor(), kSilver);
        EXPECT_EQ(c.button->Button().Tag(),
                  c.button == mainWindow->ButtonOf(FormButton::FurtherSet) ? 3 : 0);
        EXPECT_EQ(c.button->Font(), mainWindow->font());
    }
}

TEST_F(WindowTest, WritesInASmallBoldFaceOfItsOwnNinePixelsHigh) {
    Create();
    const QFont font = mainWindow->font();
    // The size is checked with pixelSize, so the height is fixed in pixels and does not follow the
    // screen's DPI.
    EXPECT_EQ(font.pixelSize(), 9);
    EXPECT_TRUE(font.bold());
    // QFontInfo reports the family that was actually matched, so a substituted font fails this
    // check.
    EXPECT_EQ(QFontInfo(font).family(), "DejaVu Sans");
    // The font must have a glyph for U+0416, so the Cyrillic texts draw.
    EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x0416)));  // Ж
}
