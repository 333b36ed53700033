#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include "gradientbutton/Pixel.h"
#include "gradientbutton/PixelCanvas.h"

class QPainter;

namespace gradientbutton {

// The picture on which the button composes its face before it is copied to the screen
// in one piece: a 32-bit Qt image that keeps its pixels from one paint to the next. The
// shapes are drawn on its pixels through a PixelCanvas; the text is drawn by Qt, without
// antialiasing.
class FaceBitmap {
  public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Give the bitmap a new width (height). When the value is the current one, nothing
    // changes; otherwise the pixels the old and the new size share are kept and the new
    // ones are black.
    void SetWidth(int width);
    void SetHeight(int height);

    // The pixels, to draw on. The canvas holds until the bitmap changes size or is
    // copied.
    PixelCanvas Canvas();

    // The font of the text operations (its colour is given with each text).
    void SetFont(const QFont& font);
    const QFont& Font() const { return font_; }
    // Width and height in pixels of one line of text in the font.
    QSize TextExtent(const QString& text) const;
    // Draw one line of text, the top-left corner of its character cell at (x, y), on a
    // transparent background.
    void PaintText(int x, int y, const QString& text, Pixel color);

    // Copy the whole bitmap to (0, 0) of a painter's device, unchanged.
    void BlockCopy(QPainter& painter) const;

    const QImage& Image() const { return image_; }

  private:
    void Resize(int width, int height);

    int width_ = 0;
    int height_ = 0;
    QImage image_;  // null while the width or the height is 0
    QFont font_;
};

}  // namespace gradientbutton
