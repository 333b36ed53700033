#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "gradientbutton/Box.h"
#include "gradientbutton/Pixel.h"

namespace gradientbutton {

// The drawing operations the button's face needs, all without antialiasing, over a
// 32-bit pixel buffer that the toolkit owns (a Qt image's bits, a DIB section's bits).
// Like std::span, the canvas is a view: copying it copies no pixel, and the buffer must
// outlive it. Rectangles are half-open (see Box); everything is clipped to the canvas.
class PixelCanvas {
  public:
    // A canvas without pixels: every operation does nothing.
    PixelCanvas() = default;
    // `bits` is the top-left pixel; each row begins `bytesPerRow` bytes after the one
    // above it. A null buffer or a size of 0 gives a canvas without pixels.
    PixelCanvas(Pixel* bits, int width, int height, std::ptrdiff_t bytesPerRow);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The pixels of row y, 0 <= y < Height().
    Pixel* Row(int y) const {
        return reinterpret_cast<Pixel*>(reinterpret_cast<std::byte*>(bits_) + y * bytesPerRow_);
    }

    // Fill a rectangle with a colour.
    void FillRect(const Box& box, Pixel color) const;
    // Fill the ellipse inscribed in a rectangle, without outline. A pixel belongs to it
    // when its centre lies inside or on the ellipse; an empty rectangle fills nothing.
    void FillEllipse(const Box& box, Pixel color) const;
    // Draw `rings` nested one-pixel rings just inside the rectangle (0, 0, Width, Height):
    // ring k has the inclusive bounds k, k, Width - 1 - k, Height - 1 - k; its left column
    // and its top row without the last pixel in `topLeft`, then its right column and its
    // whole bottom row in `bottomRight`. No ring for rings <= 0; no more rings than meet
    // in the middle of the canvas.
    void Frame3D(Pixel topLeft, Pixel bottomRight, std::int64_t rings) const;
    // Fill shapes one after the other, each over the ones before it: the same picture as
    // filling them one by one with FillRect (FillEllipse), but each pixel is written about
    // once, so that long series of nested shapes stay fast. One colour per box.
    void FillRects(std::span<const Box> boxes, std::span<const Pixel> colors) const;
    void FillEllipses(std::span<const Box> boxes, std::span<const Pixel> colors) const;
    // Invert every other pixel of the outline of a rectangle, as a dotted focus mark: the
    // pixels whose column and row add up to an even number. Drawing the same mark twice
    // restores the pixels.
    void DrawFocusRect(const Box& box) const;

    // What a bitmap shows after a change of size: the pixels it shares with `from` (the
    // same bitmap before) are copied, the others black.
    void TakeOver(const PixelCanvas& from) const;

  private:
    template <typename Shape>
    void FillInOrder(std::span<const Shape> shapes, std::span<const Pixel> colors) const;

    Pixel* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::ptrdiff_t bytesPerRow_ = 0;
};

}  // namespace gradientbutton
