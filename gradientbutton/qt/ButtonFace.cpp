#include "gradientbutton/qt/ButtonFace.h"

#include "gradientbutton/qt/BitmapText.h"

namespace gradientbutton {

void ButtonFace::Compose(const GradientButton& button, const QFont& font, int width, int height) {
    // Glyphs in whole pixels of one colour, so that the text copies lie exactly one pixel
    // apart.
    QFont unsmoothed = font;
    unsmoothed.setStyleStrategy(QFont::NoAntialias);
    bitmap_.SetFont(unsmoothed);
    bitmap_.SetWidth(width);
    bitmap_.SetHeight(height);
    BitmapText text(bitmap_);
    button.ComposeFace(bitmap_.Canvas(), text);
}

}  // namespace gradientbutton
