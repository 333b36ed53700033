#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <span>

#include "gradientbutton/Box.h"

class QPainter;

namespace gradientbutton {

// The picture on which the button composes its face before it is copied to the screen
// in one piece. It offers exactly the drawing operations the face needs, all without
// antialiasing, and keeps its pixels from one paint to the next. Rectangles are
// half-open (see Box); everything is clipped to the bitmap.
class OffscreenBitmap {
  public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Give the bitmap a new width (height). When the value is the current one, nothing
    // changes; otherwise the pixels the old and the new size share are kept and the new
    // ones are black.
    void SetWidth(int width);
    void SetHeight(int height);

    // Fill a rectangle with a colour.
    void FillRect(const Box& box, QRgb color);
    // Fill the ellipse inscribed in a rectangle, without outline. A pixel belongs to it
    // when its centre lies inside or on the ellipse; an empty rectangle fills nothing.
    void FillEllipse(const Box& box, QRgb color);
    // Draw `rings` nested one-pixel rings just inside the rectangle (0, 0, Width, Height):
    // ring k has the inclusive bounds k, k, Width - 1 - k, Height - 1 - k; its left column
    // and its top row without the last pixel in `topLeft`, then its right column and its
    // whole bottom row in `bottomRight`. No ring for rings <= 0; no more rings than meet
    // in the middle of the bitmap.
    void Frame3D(QRgb topLeft, QRgb bottomRight, std::int64_t rings);
    // Fill shapes one after the other, each over the ones before it: the same picture as
    // filling them one by one with FillRect (FillEllipse), but each pixel is written about
    // once, so that long series of nested shapes stay fast. One colour per box.
    void FillRects(std::span<const Box> boxes, std::span<const QRgb> colors);
    void FillEllipses(std::span<const Box> boxes, std::span<const QRgb> colors);
    // Invert every other pixel of the outline of a rectangle, as a dotted focus mark.
    // Drawing the same mark twice restores the pixels.
    void DrawFocusRect(const Box& box);

    // The font of the text operations (its colour is given with each text).
    void SetFont(const QFont& font);
    const QFont& Font() const { return font_; }
    // Width and height in pixels of one line of text in the font.
    QSize TextExtent(const QString& text) const;
    // Draw one line of text, the top-left corner of its character cell at (x, y), on a
    // transparent background.
    void PaintText(int x, int y, const QString& text, QRgb color);

    // Copy the whole bitmap to (0, 0) of a painter's device, unchanged.
    void BlockCopy(QPainter& painter) const;

    const QImage& Image() const { return image_; }

  private:
    void Resize(int width, int height);
    template <typename Shape>
    void FillInOrder(std::span<const Shape> shapes, std::span<const QRgb> colors);

    int width_ = 0;
    int height_ = 0;
    QImage image_;  // null while the width or the height is 0
    QFont font_;
};

}  // namespace gradientbutton
