#pragma once

#include <windows.h>

#include "gradientbutton/PixelCanvas.h"

namespace gradientbutton {

// The picture on which the button composes its face before it is copied to the screen
// in one piece: a 32-bit top-down DIB section selected into a memory device context of
// its own, so that our pixel operations (through Canvas) and GDI's text (through Dc)
// draw on the same pixels. It keeps its pixels from one paint to the next.
class FaceBitmap {
  public:
    FaceBitmap();
    ~FaceBitmap();
    FaceBitmap(const FaceBitmap&) = delete;
    FaceBitmap& operator=(const FaceBitmap&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Gives the bitmap a new size; the pixels the old and the new size share are kept,
    // the new ones are black. A size that cannot be had leaves an empty bitmap.
    void Resize(int width, int height);

    // The pixels. GDI's pending drawing is flushed first, so the canvas sees it. The
    // canvas holds until the bitmap changes size.
    PixelCanvas Canvas() const;
    // The memory device context that has the bitmap selected, for GDI's text.
    HDC Dc() const { return dc_; }

    // Copies the whole bitmap to (0, 0) of `target` in one BitBlt.
    bool BlockCopy(HDC target) const;

  private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ original_ = nullptr;  // the bitmap the context came with
    Pixel* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace gradientbutton
