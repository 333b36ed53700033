#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "gradientbutton/FaceText.h"

namespace gradientbutton {

// The button's text by GDI on a memory device context (a FaceBitmap's), in `font`: drawn
// with a transparent background and the font's own quality (the button's font asks for
// no antialiasing). The text is decoded from Windows-1251 once per paint.
//
// Each character advances by the width of its glyph as hinted for whole pixels (the cell
// increment of its monochrome bitmap), in measuring and in drawing alike: the widths Qt
// gives the same font without antialiasing. GDI's own text widths can be those of the
// unhinted outline, rounded: under Wine, О, В and Р of the window's font come out a
// pixel wider, and the captions 5 to 7 pixels.
class BitmapText : public FaceText {
  public:
    BitmapText(HDC dc, HFONT font);
    ~BitmapText() override;
    BitmapText(const BitmapText&) = delete;
    BitmapText& operator=(const BitmapText&) = delete;

    TextExtent Extent(std::string_view text) override;
    void Paint(int x, int y, std::string_view text, Pixel color) override;

  private:
    // Decodes `text` and measures each character's advance, once per text.
    const std::wstring& Decoded(std::string_view text);
    int Advance(wchar_t character) const;

    HDC dc_;
    HGDIOBJ previousFont_ = nullptr;
    std::string bytes_;
    std::wstring decoded_;
    std::vector<INT> advances_;  // of decoded_'s characters
    bool decodedOnce_ = false;
};

// The GDI colour of a pixel (GDI keeps red in the low byte).
COLORREF ColorOf(Pixel pixel);

}  // namespace gradientbutton
