#pragma once

#include <QFont>

#include "gradientbutton/GradientButton.h"
#include "gradientbutton/qt/FaceBitmap.h"

class QPainter;

namespace gradientbutton {

// The face of a gradient button on Qt: the button composes it on a FaceBitmap (shapes
// through the pixel canvas, text by Qt in the button's font, without antialiasing), and
// the whole face goes to the screen in one piece.
class ButtonFace {
  public:
    // Composes the face of `button`, `width` x `height` pixels, its text in `font`.
    void Compose(const GradientButton& button, const QFont& font, int width, int height);
    // Copies the last composed face to (0, 0) of the painter's device.
    void BlockCopy(QPainter& painter) const { bitmap_.BlockCopy(painter); }

    const FaceBitmap& Bitmap() const { return bitmap_; }

  private:
    FaceBitmap bitmap_;
};

}  // namespace gradientbutton
