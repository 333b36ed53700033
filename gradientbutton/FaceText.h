#pragma once

#include <string_view>

#include "gradientbutton/Pixel.h"

namespace gradientbutton {

// The width and height in pixels of one line of text.
struct TextExtent {
    int width = 0;
    int height = 0;
};

// The button's text on its face, in the button's font, by the toolkit's own text
// drawing: the only drawing the painting leaves to the toolkit. Texts are Windows-1251
// bytes; the glyphs are drawn in whole pixels of one colour, without antialiasing.
class FaceText {
  public:
    virtual ~FaceText() = default;

    // The extent of one line of text: its advance and the font's line height.
    virtual TextExtent Extent(std::string_view text) = 0;
    // Draws one line of text on the face's pixels, the top-left corner of its character
    // cell at (x, y), on a transparent background, clipped to the face.
    virtual void Paint(int x, int y, std::string_view text, Pixel color) = 0;
};

}  // namespace gradientbutton
