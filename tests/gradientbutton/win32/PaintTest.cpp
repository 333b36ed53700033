// The face as the Win32 button paints it: the shared painter on a DIB section, the text by
// GDI in the window's font, the whole face copied in one BitBlt. What only the Win32 part
// can get wrong: the DIB's row order and channel layout, GDI's drawing reaching the pixels
// before the canvas draws over them, antialiased glyphs, and the copy.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "gradientbutton/ButtonHost.h"
#include "gradientbutton/EnteredControl.h"
#include "gradientbutton/GradientButton.h"
#include "gradientbutton/win32/BitmapText.h"
#include "gradientbutton/win32/ButtonFace.h"

using namespace gradientbutton;

namespace {

class FixedHost : public ButtonHost {
  public:
    FixedHost(int width, int height) : width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Repaint() override {}
    bool HasFocus() const override { return focused; }
    void TakeFocus() override { focused = true; }
    EnteredControl& Entered() override { return entered_; }
    void CaptureMouse() override {}
    void ReleaseMouse() override {}
    int ShowPopupMenu(const PopupMenu&, Point) override { return -1; }
    void SetPresetFont(int, const char*) override {}

    bool focused = false;

  private:
    int width_;
    int height_;
    EnteredControl entered_;
};

// The window's font: the shipped DejaVu Sans Bold, 9 pixels, no antialiasing.
class WindowFont {
  public:
    WindowFont() {
        std::ifstream file(REDAZO_FONT_PATH, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        DWORD count = 0;
        added_ = AddFontMemResourceEx(const_cast<char*>(bytes.data()),
                                      static_cast<DWORD>(bytes.size()), nullptr, &count);
        font_ = CreateFontW(-9, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                            DEFAULT_PITCH, L"DejaVu Sans");
    }
    ~WindowFont() {
        DeleteObject(font_);
        RemoveFontMemResourceEx(added_);
    }
    HFONT Get() const { return font_; }
    bool Loaded() const { return added_ != nullptr && font_ != nullptr; }

  private:
    HANDLE added_ = nullptr;
    HFONT font_ = nullptr;
};

// The shared painter on plain memory, the text left out: what the face must show outside
// the glyphs.
class NoText : public FaceText {
  public:
    explicit NoText(TextExtent extent) : extent_(extent) {}
    TextExtent Extent(std::string_view) override { return extent_; }
    void Paint(int, int, std::string_view, Pixel) override {}

  private:
    TextExtent extent_;
};

// A 32-bit top-down DIB section that a face is copied to, as the screen would receive it.
class Screen {
  public:
    Screen(int width, int height) : width_(width), dc_(CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        bits_ = static_cast<const Pixel*>(bits);
        previous_ = SelectObject(dc_, bitmap_);
    }
    ~Screen() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC Dc() const { return dc_; }
    // The colour at (x, y), without the unused top byte.
    Pixel At(int x, int y) const {
        GdiFlush();
        return bits_[y * width_ + x] & 0xFFFFFF;
    }

  private:
    int width_;
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    const Pixel* bits_ = nullptr;
};

TextExtent ExtentIn(HFONT font, const std::string& text) {
    const HDC dc = CreateCompatibleDC(nullptr);
    TextExtent extent;
    {
        BitmapText measure(dc, font);
        extent = measure.Extent(text);
    }
    DeleteDC(dc);
    return extent;
}

const std::string kExit = "\xC2\xDCI\xD5\xCE\xC4";  // "ВЬIХОД"

void MainWindowLook(GradientButton& button) {
    button.SetTextStyle(TextStyle::Raised);
    button.SetTextShadeType(ShadeStyle::Heavy);
    button.SetTextHighlight(0x454545);
    button.SetTextShadow(0x606060);
    button.SetFontColor(kSilver);
    button.SetButtonText(kExit);
}

constexpr int kWidth = 300;
constexpr int kHeight = 25;

}  // namespace

TEST(Win32ButtonFace, EveryGradientStyleShowsTheSharedPixelsOutsideTheGlyphs) {
    const WindowFont font;
    ASSERT_TRUE(font.Loaded());
    const TextExtent extent = ExtentIn(font.Get(), kExit);
    ASSERT_GT(extent.width, 0);
    ASSERT_GT(extent.height, 0);
    // Where the three copies of the text may lie.
    const int x0 = (kWidth - extent.width) / 2;
    const int y0 = (kHeight - extent.height) / 2;
    const auto inGlyphs = [&](int x, int y) {
        return x >= x0 - 1 && x <= x0 + extent.width && y >= y0 - 1 && y <= y0 + extent.height;
    };
    const std::set<Pixel> textColours = {0x454545, 0x606060, 0xC0C0C0};

    for (const GradientStyle style :
         {GradientStyle::Horizontal, GradientStyle::Vertical, GradientStyle::Elliptic,
          GradientStyle::Rectangle, GradientStyle::VertCenter, GradientStyle::HorzCenter}) {
        for (const bool focused : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "style " << int(style) << " focused " << focused);
            FixedHost host(kWidth, kHeight);
            host.focused = focused;
            GradientButton button(host);
            MainWindowLook(button);
            button.SetGradientStyle(style);

            ButtonFace face;
            face.Compose(button, font.Get(), kWidth, kHeight);
            const Screen screen(kWidth, kHeight);
            ASSERT_TRUE(face.BlockCopy(screen.Dc()));

            std::vector<Pixel> expected(std::size_t{kWidth} * kHeight, 0);
            NoText noText(extent);
            button.ComposeFace(PixelCanvas(expected.data(), kWidth, kHeight, kWidth * 4), noText);

            std::set<Pixel> inkSeen;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    const Pixel want = expected[std::size_t(y) * kWidth + x] & 0xFFFFFF;
                    const Pixel got = screen.At(x, y);
                    if (!inGlyphs(x, y)) {
                        ASSERT_EQ(got, want) << x << "," << y;
                    } else if (got != want) {
                        // Glyph pixels are whole pixels of one text colour.
                        ASSERT_TRUE(textColours.count(got) == 1)
                            << std::hex << got << " at " << std::dec << x << "," << y;
                        inkSeen.insert(got);
                    }
                }
            }
            EXPECT_EQ(inkSeen, textColours) << "every copy of the text shows";
        }
    }
}

TEST(Win32ButtonFace, APressedFaceAndANewSizeKeepTheSharedRules) {
    const WindowFont font;
    ASSERT_TRUE(font.Loaded());
    FixedHost host(60, 20);
    GradientButton button(host);
    button.SetBorderDepth(2);
    button.MouseDown({MouseButton::Left, kNoModifier, {5, 5}}, false);
    ASSERT_TRUE(button.Pressed());

    ButtonFace face;
    face.Compose(button, font.Get(), 120, 40);  // a bigger bitmap first: it must shrink
    face.Compose(button, font.Get(), 60, 20);
    const Screen screen(60, 20);
    ASSERT_TRUE(face.BlockCopy(screen.Dc()));
    std::vector<Pixel> expected(60 * 20, 0);
    NoText noText({0, 0});
    button.ComposeFace(PixelCanvas(expected.data(), 60, 20, 60 * 4), noText);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 60; ++x) {
            ASSERT_EQ(screen.At(x, y), expected[std::size_t(y) * 60 + x] & 0xFFFFFF)
                << x << "," << y;
        }
    }
    // Pressed with depth 2: three rings, shadow colour top and left.
    EXPECT_EQ(screen.At(2, 10), 0x808080u);
    EXPECT_EQ(screen.At(57, 10), 0xFFFFFFu);
}
