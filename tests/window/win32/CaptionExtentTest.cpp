// The captions' extents as the Win32 button measures them by GDI to centre its text, in
// the window's font added from the program's resources: the same as Qt's on Linux.
#include <gtest/gtest.h>

#include "gradientbutton/win32/BitmapText.h"
#include "gradientbutton/win32/FaceBitmap.h"
#include "platform/win32/Utf16.h"
#include "text/win32/Windows1251.h"
#include "window/CaptionExtents.h"
#include "window/win32/WindowFont.h"

using namespace gradientbutton;
using text::DecodeWindows1251;

TEST(Win32Captions, MeasureAsInTheTableSharedWithQt) {
    const window::WindowFont font(window::EmbeddedFontFile(GetModuleHandleW(nullptr)));
    ASSERT_TRUE(font.FileAdded());
    FaceBitmap bitmap;
    bitmap.Resize(300, 25);
    BitmapText text(bitmap.Dc(), font.Get());
    for (const CaptionExtent& expected : CaptionExtents()) {
        SCOPED_TRACE(platform::WideToUtf8(DecodeWindows1251(expected.caption)));
        const TextExtent extent = text.Extent(expected.caption);
        EXPECT_EQ(extent.width, expected.width);
        EXPECT_EQ(extent.height, expected.height);
    }
}
