#include "gradientbutton/win32/ButtonFace.h"

#include "gradientbutton/win32/BitmapText.h"

namespace gradientbutton {

void ButtonFace::Compose(const GradientButton& button, HFONT font, int width, int height) {
    bitmap_.Resize(width, height);
    BitmapText text(bitmap_.Dc(), font);
    button.ComposeFace(bitmap_.Canvas(), text);
}

}  // namespace gradientbutton
