#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

#include "gradientbutton/FaceText.h"

namespace gradientbutton {

// The button's text by GDI on a memory device context (a DibBitmap's), in `font`: drawn
// with a transparent background and the font's own quality (the button's font asks for
// no antialiasing). The text is decoded from Windows-1251 once per paint.
class GdiFaceText : public FaceText {
  public:
    GdiFaceText(HDC dc, HFONT font);
    ~GdiFaceText() override;
    GdiFaceText(const GdiFaceText&) = delete;
    GdiFaceText& operator=(const GdiFaceText&) = delete;

    TextExtent Extent(std::string_view text) override;
    void Paint(int x, int y, std::string_view text, Pixel color) override;

  private:
    const std::wstring& Decoded(std::string_view text);

    HDC dc_;
    HGDIOBJ previousFont_ = nullptr;
    std::string bytes_;
    std::wstring decoded_;
    bool decodedOnce_ = false;
};

// The GDI colour of a pixel (GDI keeps red in the low byte).
COLORREF ColorOf(Pixel pixel);

}  // namespace gradientbutton
