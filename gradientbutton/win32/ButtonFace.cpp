#include "gradientbutton/win32/ButtonFace.h"

#include "gradientbutton/win32/GdiFaceText.h"

namespace gradientbutton {

void ButtonFace::Compose(const GradientButtonCore& button, HFONT font, int width, int height) {
    bitmap_.Resize(width, height);
    GdiFaceText text(bitmap_.Dc(), font);
    button.ComposeFace(bitmap_.Canvas(), text);
}

}  // namespace gradientbutton
