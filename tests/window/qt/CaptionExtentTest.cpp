// The captions' extents as the Qt button measures them to centre its text, against the
// table that the Windows button is held to as well.
#include <gtest/gtest.h>

#include "gradientbutton/qt/FaceBitmap.h"
#include "text/qt/Windows1251.h"
#include "window/CaptionExtents.h"
#include "window/qt/WindowFixture.h"

using namespace gradientbutton;
using text::DecodeWindows1251;

TEST_F(WindowTest, CaptionsMeasureAsInTheTableSharedWithWindows) {
    Create();
    // As the button paints: its font, glyphs without antialiasing, on its bitmap.
    QFont font = mainWindow->ButtonOf(FormButton::FurtherSet)->Font();
    font.setStyleStrategy(QFont::NoAntialias);
    FaceBitmap bitmap;
    bitmap.SetFont(font);
    for (const CaptionExtent& expected : CaptionExtents()) {
        SCOPED_TRACE(DecodeWindows1251(expected.caption).toStdString());
        const QSize extent = bitmap.TextExtent(DecodeWindows1251(expected.caption));
        EXPECT_EQ(extent.width(), expected.width);
        EXPECT_EQ(extent.height(), expected.height);
    }
}
