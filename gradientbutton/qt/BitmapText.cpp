#include "gradientbutton/qt/BitmapText.h"

#include "text/qt/Windows1251.h"

namespace gradientbutton {

TextExtent BitmapText::Extent(std::string_view text) {
    const QSize extent = bitmap_.TextExtent(Decoded(text));
    return {extent.width(), extent.height()};
}

void BitmapText::Paint(int x, int y, std::string_view text, Pixel color) {
    bitmap_.PaintText(x, y, Decoded(text), color);
}

const QString& BitmapText::Decoded(std::string_view text) {
    if (text != bytes_ || !decodedOnce_) {
        bytes_.assign(text);
        decoded_ = text::DecodeWindows1251(text);
        decodedOnce_ = true;
    }
    return decoded_;
}

}  // namespace gradientbutton
