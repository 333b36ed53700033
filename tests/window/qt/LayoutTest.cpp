#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "text/Windows1251.h"

using namespace gradientbutton;

TEST_F(WindowTest, IsASmallBorderlessWindowOnTopInTheMiddleOfTheScreen) {
    Create({.simulator = true});
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    EXPECT_EQ(f_main->size(), QSize(325, 375));
    EXPECT_EQ(f_main->minimumSize(), f_main->maximumSize());
    EXPECT_TRUE(f_main->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(f_main->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(f_main->windowTitle(), "Redazo");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(f_main->pos(), QPoint(screen.x() + (screen.width() - 325) / 2,
                                    screen.y() + (screen.height() - 375) / 2));
    // The picture fills the window pixel for pixel; the icon comes in several sizes.
    EXPECT_EQ(f_main->background->geometry(), QRect(0, 0, 325, 375));
    EXPECT_EQ(f_main->background->pixmap().size(), QSize(325, 375));
    EXPECT_GE(f_main->windowIcon().availableSizes().size(), 4);
}

TEST_F(WindowTest, ButtonsLieWhereTheyBelongWithTheirTextsByteForByte) {
    Create();
    struct Case {
        GradientButtonWidget* button;
        QRect geometry;
        const char* text;  // UTF-8
        size_t bytes;
    };
    const Case cases[] = {
        {f_main->b_primary, {12, 218, 300, 25}, "ОСНОВНЬIЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ", 32},
        {f_main->b_secondary, {12, 250, 300, 25}, "АЛЬТЕРНАТИВНЬIЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ", 38},
        {f_main->b_another, {31, 282, 262, 25}, "ДРУГИЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ  -  < З >", 39},
        {f_main->b_less, {12, 282, 18, 25}, "<", 1},
        {f_main->b_more, {294, 282, 18, 25}, ">", 1},
        {f_main->b_quit, {12, 338, 300, 25}, "ВЬIХОД", 6},
    };
    const QFontMetrics metrics(f_main->font());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->Name().toStdString());
        EXPECT_EQ(c.button->geometry(), c.geometry);
        EXPECT_EQ(std::optional(c.button->ButtonText()), text::Windows1251FromUtf8(c.text));
        EXPECT_EQ(c.button->ButtonText().size(), c.bytes);
        // The Cyrillic Ы never appears: a soft sign and a Latin I stand in its place.
        EXPECT_EQ(c.button->ButtonText().find('\xDB'), std::string::npos);
        // The text fits inside the frame.
        EXPECT_LE(metrics.horizontalAdvance(DecodeWindows1251(c.button->ButtonText())),
                  c.geometry.width() - 4);

        EXPECT_EQ(c.button->BeginColor(), kSilver);
        EXPECT_EQ(c.button->EndColor(), kBlack);
        EXPECT_EQ(c.button->GradientStyle(), GradientStyle::Vertical);
        EXPECT_EQ(c.button->TextStyle(), TextStyle::Raised);
        EXPECT_EQ(c.button->TextShadeType(), ShadeStyle::Heavy);
        EXPECT_EQ(c.button->TextHighlight(), 0x454545u);
        EXPECT_EQ(c.button->TextShadow(), 0x606060u);
        EXPECT_EQ(c.button->HighlightColor(), kSystemButtonHighlight);
        EXPECT_EQ(c.button->ShadowColor(), kSystemButtonShadow);
        EXPECT_TRUE(c.button->SwapColors());
        EXPECT_EQ(c.button->BorderDepth(), 1);
        EXPECT_EQ(c.button->PresetStyle(), Preset::None);
        EXPECT_TRUE(c.button->TabStop());
        EXPECT_EQ(c.button->FontColor(), kSilver);
        EXPECT_EQ(c.button->Tag(), c.button == f_main->b_another ? 3 : 0);
        EXPECT_EQ(c.button->Font(), f_main->font());
    }
}

TEST_F(WindowTest, WritesInASmallBoldFaceOfItsOwnNinePixelsHigh) {
    Create();
    const QFont font = f_main->font();
    EXPECT_EQ(font.pixelSize(), 9);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(QFontInfo(font).family(), "DejaVu Sans");
    EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x0416)));  // Ж
}
