#pragma once

#include <windows.h>

#include "gradientbutton/GradientButton.h"
#include "gradientbutton/win32/FaceBitmap.h"

namespace gradientbutton {

// The face of a gradient button on Win32: the button composes it on a DIB section (shapes
// through the pixel canvas, text through GDI in the button's font), and the whole face
// goes to the screen in one BitBlt.
class ButtonFace {
  public:
    // Composes the face of `button`, `width` x `height` pixels, its text in `font`.
    void Compose(const GradientButton& button, HFONT font, int width, int height);
    // Copies the last composed face to (0, 0) of `target`.
    bool BlockCopy(HDC target) const { return bitmap_.BlockCopy(target); }

    const FaceBitmap& Bitmap() const { return bitmap_; }

  private:
    FaceBitmap bitmap_;
};

}  // namespace gradientbutton
